// The services every screen gets, by reference: real ones in the game, test ones in tests.
#pragma once

namespace kruizel {

class Scheduler;
class MessageBoxes;
class Random;
class Beeper;
class Announcer;
class Pictures;
class Media;
class ScreenRegistry;

struct Context {
    Scheduler &scheduler;
    MessageBoxes &messages;
    Random &random;
    Beeper &beeper;
    Announcer &announcer;
    Pictures &pictures;
    Media &media;
    ScreenRegistry &screens;
};

} // namespace kruizel
