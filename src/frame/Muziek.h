// The background music: always the player of the shared variant 1 screen.
#pragma once

class QString;

namespace kruizel {
class ScreenRegistry;
}

namespace kruizel::Muziek {

// Where the music is looked for: the current folder, then Geluid/daysof49.mid.
QString muziekPad();
// Sets the file on the shared variant 1 screen's player (loading that screen) and plays it.
void StartMuziek(ScreenRegistry &screens);
// Halts the music when it plays or waits to play, plays it when it is stopped, else does
// nothing.
void MuziekAanUit(ScreenRegistry &screens);
// What the music does now, as a screen reader tells it after the switch: "Muziek aan" (it
// plays, or waits to play), "Muziek uit", or nothing while the player is in another state.
QString MuziekStand(ScreenRegistry &screens);

} // namespace kruizel::Muziek
