#include "frame/Muziek.h"

#include "frame/Screen.h"
#include "media/MusicHost.h"

#include <QDir>

namespace kruizel::Muziek {

namespace {
MusicPlayer &speler(ScreenRegistry &screens)
{
    // Only the variant 1 screen hosts the player; the registry loads it when needed.
    return dynamic_cast<MusicHost &>(screens.shared(ScreenId::Oxo1)).MediaPlayer1();
}
} // namespace

QString muziekPad()
{
    return QDir::currentPath() + QStringLiteral("/Geluid") + QStringLiteral("/daysof49.mid");
}

void StartMuziek(ScreenRegistry &screens)
{
    MusicPlayer &p = speler(screens);
    p.setFileName(muziekPad());
    p.play();
}

void MuziekAanUit(ScreenRegistry &screens)
{
    MusicPlayer &p = speler(screens);
    const int state = p.playState();
    // A switch before the music is heard means what the child wanted: the music that is
    // coming, off.
    if (state == MusicPlayer::kPlaying || state == MusicPlayer::kWaiting)
        p.stop();
    else if (state == MusicPlayer::kStopped)
        p.play();
}

QString MuziekStand(ScreenRegistry &screens)
{
    const int state = speler(screens).playState();
    if (state == MusicPlayer::kPlaying || state == MusicPlayer::kWaiting)
        return QStringLiteral("Muziek aan");
    if (state == MusicPlayer::kStopped)
        return QStringLiteral("Muziek uit");
    return {};
}

} // namespace kruizel::Muziek
