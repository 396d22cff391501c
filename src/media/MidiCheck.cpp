#include "media/MidiCheck.h"

#include "media/SoundLog.h"

#include "platform/files/FileCheck.h"

#include <fluidsynth.h>

#include <QFile>

#include <memory>

namespace kruizel {

namespace {

int ignoreEvent(void *, fluid_midi_event_t *)
{
    return FLUID_OK;
}

// Lets FluidSynth's own reader load the file once, without a SoundFont or an audio driver
// and played once only: a file it cannot load then ends the player instead of retrying.
bool fluidLoadsOnce(const QByteArray &bytes, QString *why)
{
    const auto fail = [why](const char *text) {
        if (why)
            *why = QString::fromLatin1(text);
        return false;
    };
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                  &delete_fluid_settings);
    if (!settings)
        return fail("no memory to check it");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 1);
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                        &delete_fluid_synth);
    if (!synth)
        return fail("no memory to check it");
    std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(synth.get()),
                                                                           &delete_fluid_player);
    if (!player)
        return fail("no memory to check it");
    fluid_player_set_playback_callback(player.get(), ignoreEvent, nullptr);
    fluid_player_set_loop(player.get(), 1);
    if (fluid_player_add_mem(player.get(), bytes.constData(), static_cast<size_t>(bytes.size())) != FLUID_OK
        || fluid_player_play(player.get()) != FLUID_OK)
        return fail("cannot be queued");
    // The player loads its file on the first block the synth renders.
    float left[64];
    float right[64];
    fluid_synth_write_float(synth.get(), 64, left, 0, 1, right, 0, 1);
    if (fluid_player_get_status(player.get()) != FLUID_PLAYER_PLAYING)
        return fail("is damaged");
    if (fluid_player_get_total_ticks(player.get()) <= 0)
        return fail("holds no music");
    fluid_player_stop(player.get());
    return true;
}

// A variable-length number of a MIDI file: at most four bytes of seven bits.
bool readVariable(const QByteArray &b, qsizetype &at, qsizetype end, quint32 *value)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= end)
            return false;
        const auto byte = static_cast<quint8>(b[at++]);
        v = (v << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) {
            *value = v;
            return true;
        }
    }
    return false;
}

quint32 big(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

// Walks one track's events: empty when every event fits in the track and no tempo is 0.
QString trackProblem(const QByteArray &b, qsizetype at, qsizetype end)
{
    quint8 running = 0;
    while (at < end) {
        quint32 delta = 0;
        if (!readVariable(b, at, end, &delta) || at >= end)
            return QStringLiteral("is damaged");
        quint8 status = static_cast<quint8>(b[at]);
        if (status & 0x80)
            ++at;
        else if (running)
            status = running; // running status: the byte is the first of the data
        else
            return QStringLiteral("is damaged");
        if (status == 0xff || status == 0xf0 || status == 0xf7) {
            quint8 type = 0;
            if (status == 0xff) {
                if (at >= end)
                    return QStringLiteral("is damaged");
                type = static_cast<quint8>(b[at++]);
            }
            quint32 length = 0;
            // An event that claims more bytes than its track holds is never read into memory.
            if (!readVariable(b, at, end, &length) || length > quint32(end - at))
                return QStringLiteral("is damaged");
            if (status == 0xff && type == 0x51) {
                if (length != 3)
                    return QStringLiteral("is damaged");
                if (big(b, at, 3) == 0)
                    return QStringLiteral("sets a tempo of 0");
            }
            at += length;
            if (status == 0xff && type == 0x2f)
                return {};
            running = 0;
            continue;
        }
        if (status >= 0xf0)
            return QStringLiteral("is damaged"); // no other system message belongs in a file
        running = status;
        const int data = (status & 0xe0) == 0xc0 ? 1 : 2; // program and pressure: one byte
        for (int i = 0; i < data; ++i) {
            if (at >= end || (static_cast<quint8>(b[at]) & 0x80))
                return QStringLiteral("is damaged");
            ++at;
        }
    }
    return {};
}

// What FluidSynth would otherwise find out only as it reads the file, and some of it by
// allocating what a chunk or an event claims: the chunks, each within the file, and every
// track's events within their track.
QString structureProblem(const QByteArray &b)
{
    if (b.size() < 14 || big(b, 4, 4) < 6 || big(b, 4, 4) > quint32(b.size() - 8))
        return QStringLiteral("is damaged");
    const quint32 tracks = big(b, 10, 2);
    if (tracks == 0 || big(b, 12, 2) == 0)
        return QStringLiteral("is damaged");
    qsizetype at = 8 + big(b, 4, 4);
    quint32 found = 0;
    while (found < tracks) {
        if (b.size() - at < 8)
            return QStringLiteral("is damaged");
        const quint32 length = big(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (length > quint32(b.size() - body))
            return QStringLiteral("is damaged");
        if (b.mid(at, 4) == "MTrk") {
            if (QString why = trackProblem(b, body, body + length); !why.isEmpty())
                return why;
            ++found;
        }
        at = body + length;
    }
    return {};
}

// Calls event(status, first data byte, second data byte) for every channel message of a track
// that trackProblem() found nothing wrong with.
template <typename F> void channelEvents(const QByteArray &b, qsizetype at, qsizetype end, F &&event)
{
    quint8 running = 0;
    while (at < end) {
        quint32 delta = 0;
        if (!readVariable(b, at, end, &delta) || at >= end)
            return;
        quint8 status = static_cast<quint8>(b[at]);
        if (status & 0x80)
            ++at;
        else if (running)
            status = running;
        else
            return;
        if (status == 0xff || status == 0xf0 || status == 0xf7) {
            if (status == 0xff)
                ++at;
            quint32 length = 0;
            if (!readVariable(b, at, end, &length) || length > quint32(end - at))
                return;
            at += length;
            running = 0;
            continue;
        }
        if (status >= 0xf0)
            return;
        running = status;
        const int data = (status & 0xe0) == 0xc0 ? 1 : 2;
        if (end - at < data)
            return;
        const quint8 first = static_cast<quint8>(b[at]);
        const quint8 second = data == 2 ? static_cast<quint8>(b[at + 1]) : 0;
        at += data;
        event(status, first, second);
    }
}

} // namespace

QList<TuneInstrument> tuneInstruments(const QByteArray &playable, quint16 *usedChannels)
{
    QList<TuneInstrument> found;
    quint16 used = 0;
    if (usedChannels)
        *usedChannels = 0;
    if (!playable.startsWith("MThd") || !structureProblem(playable).isEmpty())
        return found;
    const auto add = [&found](const TuneInstrument &i) {
        if (!found.contains(i))
            found.append(i);
    };
    int bank[16] = {};
    bool chosen[16] = {};
    const quint32 tracks = big(playable, 10, 2);
    qsizetype at = 8 + big(playable, 4, 4);
    for (quint32 seen = 0; seen < tracks;) {
        const quint32 length = big(playable, at + 4, 4);
        const qsizetype body = at + 8;
        if (playable.mid(at, 4) == "MTrk") {
            channelEvents(playable, body, body + length, [&](quint8 status, quint8 first, quint8 second) {
                const int channel = status & 0x0f;
                const bool drums = channel == 9;
                used |= quint16(1u << channel);
                switch (status & 0xf0) {
                case 0xb0:
                    if (first == 0)
                        bank[channel] = second; // bank select, its high byte
                    break;
                case 0xc0:
                    chosen[channel] = true;
                    add({ drums ? 0 : bank[channel], first, drums });
                    break;
                case 0x90:
                    if (second > 0 && !chosen[channel]) {
                        chosen[channel] = true;
                        add({ 0, 0, drums });
                    }
                    break;
                default:
                    break;
                }
            });
            ++seen;
        }
        at = body + length;
    }
    if (usedChannels)
        *usedChannels = used;
    return found;
}

QByteArray playableMidi(const QByteArray &bytes, QString *why)
{
    routeSoundLibraryMessages();
    if (bytes.size() > kMaxMidiBytes) {
        if (why)
            *why = QStringLiteral("is too large");
        return {};
    }
    if (!bytes.startsWith("MThd")) {
        if (why)
            *why = QStringLiteral("is not a MIDI file");
        return {};
    }
    if (const QString problem = structureProblem(bytes); !problem.isEmpty()) {
        if (why)
            *why = problem;
        return {};
    }
    return fluidLoadsOnce(bytes, why) ? bytes : QByteArray();
}

QByteArray readPlayableMidi(const QString &localPath, QString *why)
{
    // A pipe or a device in the tune's place would hold the music's thread up for ever.
    if (QString problem = unreadableBecause(localPath); !problem.isEmpty()) {
        if (why)
            *why = problem;
        return {};
    }
    QFile file(localPath);
    if (file.size() > kMaxMidiBytes) {
        if (why)
            *why = QStringLiteral("is too large");
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("cannot be read");
        return {};
    }
    return playableMidi(file.read(kMaxMidiBytes + 1), why);
}

} // namespace kruizel
