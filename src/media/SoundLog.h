// Where the sound libraries' own messages go.
#pragma once

#include <QString>
#include <QStringList>

namespace kruizel {

// FluidSynth, ALSA and GLib print several lines for one failure (no sound card, a file that is not
// a SoundFont). They go to the logging category "kruizel.sound", hidden unless asked for with
// QT_LOGGING_RULES="kruizel.sound.debug=true"; the game says in one line what it means.
// Safe to call often; acts once.
void routeSoundLibraryMessages();

// Each missing or unusable sound file or device is named once a run: says "kruizel: " and the
// text on the terminal the first time this key comes, and nothing after. Any thread.
// True when it was said now.
bool sayOnce(const QString &key, const QString &text);
// The sound server went away while music or sounds played: said once a run, by whichever
// notices first.
void saySoundServerGone();
// Every line said so far (without "kruizel: "), oldest first.
QStringList saidSoFar();

} // namespace kruizel
