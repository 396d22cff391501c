// The loading, intro, info and end screens.
#pragma once

#include "frame/Screen.h"
#include "shell/Navigation.h"

class QPlainTextEdit;
class QPushButton;

namespace kruizel {

class ImageControl;

// Opens a variant by its number one second after it was loaded.
class frmLaden : public Screen {
public:
    static constexpr ScreenId kId = ScreenId::Laden;
    frmLaden(Context &ctx, const ShellHooks &hooks);
    void Timer1_Timer();

protected:
    // It opens the variant by itself a moment later; a close request changes nothing.
    void closeRequested() override {}

private:
    ShellHooks hooks_;
    QLineEdit *txtForm;
    QLabel *lblLaden;
    Timer *Timer1;
};

// The maker's card over variant 1 for three seconds.
class frmIntro : public Screen {
public:
    static constexpr ScreenId kId = ScreenId::Intro;
    explicit frmIntro(Context &ctx);
    void Timer1_Timer();

protected:
    // It closes by itself after three seconds; a close request changes nothing.
    void closeRequested() override {}

private:
    Timer *Timer1;
};

// The usage agreement and the maker's addresses.
class frmGebruik : public Screen {
public:
    static constexpr ScreenId kId = ScreenId::Gebruik;
    explicit frmGebruik(Context &ctx);
    void cmdSluit_Click();

protected:
    // Closing it goes back to the game, as its button does.
    void closeRequested() override { cmdSluit_Click(); }

private:
    QPlainTextEdit *Text2;
    QPushButton *cmdSluit;
};

// Says goodbye and ends the program after three and a half seconds.
class frmEinde : public Screen {
public:
    static constexpr ScreenId kId = ScreenId::Einde;
    explicit frmEinde(Context &ctx);
    void Form_Load() override;
    void Timer1_Timer();

private:
    ImageControl *imgKind;
    Timer *Timer1;
};

// The text of the usage agreement.
QString gebruiksovereenkomst();

} // namespace kruizel
