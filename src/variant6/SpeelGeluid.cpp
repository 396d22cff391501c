/*
 * Plays a sound by handing its path unchanged to the effects player.
 */
#include "variant6/SpeelGeluid.h"

namespace kruizel::Oxo6 {

void SpeelGeluid(Media &media, const QString &path)
{
    media.effects().play(path);
}

} // namespace kruizel::Oxo6
