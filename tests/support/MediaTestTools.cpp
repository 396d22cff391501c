/*
 * Builds MIDI and WAV files byte by byte in memory, writes bytes to disk and measures the loudest
 * sample of a recording. Notes become timed on and off events, which are sorted and written as one
 * track with the time between neighbours. Both formats store the length of a block ahead of its
 * data, so the track and the samples are complete before their headers are written.
 */
#include "support/MediaTestTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kruizel::test {

namespace {

// A number in the byte order a file format asks for: MIDI is big-endian, WAV little-endian.
template <class T> void appendBig(QByteArray &out, T v)
{
    char b[sizeof(T)];
    qToBigEndian(v, b);
    out.append(b, sizeof(T));
}

template <class T> void appendLittle(QByteArray &out, T v)
{
    char b[sizeof(T)];
    qToLittleEndian(v, b);
    out.append(b, sizeof(T));
}

// Delta times of a MIDI track: big-endian groups of 7 bits.
void appendVariable(QByteArray &out, quint32 v)
{
    // The lowest group has its top bit clear, which marks the last byte; groups put in front have
    // it set. A delta of 480 becomes 0x83 0x60, and 0 still gives one byte.
    QByteArray bytes(1, char(v & 0x7f));
    while (v >>= 7)
        bytes.prepend(char((v & 0x7f) | 0x80));
    out.append(bytes);
}

} // namespace

QByteArray midiFile(const QList<QPair<int, int>> &programs, const QList<MidiNote> &notes)
{
    struct Event {
        int tick;
        int order; // note-offs before note-ons at the same tick
        QList<int> bytes;
    };
    std::vector<Event> events;
    // Order 0 puts the program changes ahead of any note at tick 0, so the first note already
    // sounds with its own instrument.
    for (const auto &[channel, program] : programs)
        events.push_back({ 0, 0, { 0xc0 | channel, program } });
    for (const MidiNote &n : notes) {
        events.push_back({ n.start, 2, { 0x90 | n.channel, n.key, n.velocity } });
        events.push_back({ n.start + n.length, 1, { 0x80 | n.channel, n.key, 0 } });
    }
    // Where one note ends as the same key starts again, the off must come first or it would
    // silence the new note. Events equal in tick and order keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    QByteArray track;
    int now = 0;
    for (const Event &e : events) {
        appendVariable(track, quint32(e.tick - now));
        now = e.tick;
        for (int b : e.bytes)
            track.append(char(b));
    }
    appendVariable(track, 0);
    // The length is passed because the last byte is zero, and append would otherwise stop before
    // it.
    track.append("\xff\x2f\x00", 3); // end of track

    QByteArray file("MThd");
    appendBig<quint32>(file, 6);
    appendBig<quint16>(file, 0); // one track
    appendBig<quint16>(file, 1);
    appendBig<quint16>(file, kTicksPerBeat);
    file.append("MTrk");
    appendBig<quint32>(file, quint32(track.size()));
    file.append(track);
    return file;
}

QByteArray pianoArpeggio(int beats)
{
    static const int keys[] = { 60, 64, 67, 72, 67, 64 };
    QList<MidiNote> notes;
    const int eighth = kTicksPerBeat / 2;
    // Two notes to a beat, each ending where the next starts: 2 beats give keys 60, 64, 67, 72 at
    // ticks 0, 240, 480, 720.
    for (int i = 0; i < beats * 2; ++i)
        notes.append({ 0, keys[i % 6], i * eighth, eighth, 100 });
    return midiFile({ { 0, 0 } }, notes);
}

QByteArray sineWav(double seconds, double hertz, double amplitude, int rate)
{
    const int frames = int(seconds * rate);
    QByteArray data;
    data.reserve(frames * 2);
    // The amplitude must stay within -1.0 to 1.0 for the sample to fit 16 bits. The cast to
    // unsigned keeps the bits of negative samples.
    for (int i = 0; i < frames; ++i)
        appendLittle<quint16>(data, quint16(qint16(std::lround(
                                 32767.0 * amplitude
                                 * std::sin(2.0 * std::numbers::pi * hertz * i / rate)))));

    QByteArray file("RIFF");
    // The size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data header make 36.
    appendLittle<quint32>(file, quint32(36 + data.size()));
    file.append("WAVEfmt ");
    appendLittle<quint32>(file, 16);
    appendLittle<quint16>(file, 1); // PCM
    appendLittle<quint16>(file, 1); // mono
    appendLittle<quint32>(file, quint32(rate));
    appendLittle<quint32>(file, quint32(rate * 2));
    appendLittle<quint16>(file, 2);
    appendLittle<quint16>(file, 16);
    file.append("data");
    appendLittle<quint32>(file, quint32(data.size()));
    file.append(data);
    return file;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

float peak(const std::vector<float> &samples)
{
    float m = 0.0f;
    for (float s : samples)
        m = std::max(m, std::fabs(s));
    return m;
}

float peakS16(const QByteArray &samples)
{
    int m = 0;
    // Stops before an odd byte left at the end. A sample of -32768 gives exactly 1.0, and no
    // samples give 0.
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        m = std::max(m, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + i))));
    return float(m) / 32768.0f;
}

} // namespace kruizel::test
