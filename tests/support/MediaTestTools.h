// Sound files written by the tests themselves, and measuring what comes out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

namespace kruizel::test {

constexpr int kTicksPerBeat = 480; // at 120 beats a minute: a beat is half a second

struct MidiNote {
    int channel = 0;
    int key = 60;
    int start = 0; // ticks
    int length = kTicksPerBeat;
    int velocity = 100;
};

// A standard MIDI file (format 0, 120 beats a minute) that gives each channel its program
// (channel, program pairs) and plays the notes; it ends with the last note.
QByteArray midiFile(const QList<QPair<int, int>> &programs, const QList<MidiNote> &notes);

// A piano playing eighth notes up and down a C major chord for the given number of beats.
QByteArray pianoArpeggio(int beats);

// A mono 16-bit PCM WAV file holding a sine tone.
QByteArray sineWav(double seconds, double hertz, double amplitude = 0.5, int rate = 44100);

bool writeFile(const QString &path, const QByteArray &bytes);

// The largest absolute sample, 1.0 being full scale.
float peak(const std::vector<float> &samples);
// Same for raw signed 16-bit little-endian samples.
float peakS16(const QByteArray &samples);

} // namespace kruizel::test
