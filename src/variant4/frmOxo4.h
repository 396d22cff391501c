// Variant 4 "Blits flitsend": the game of variant 2 without its clock, on flashing cells,
// with grid lines that fly in and grow every time a game begins.
#pragma once

#include "variant2/GameCoreScreen.h"

namespace kruizel {

class frmOxo4 : public GameCoreScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo4;
    // Sliding steps of 100 twips, then growing steps of 157 twips.
    static constexpr int kSchuifStappen = 25;
    static constexpr int kGroeiStappen = 33;

    explicit frmOxo4(Context &ctx);
    ~frmOxo4() override;

    void Form_Load() override;

    // Handlers.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    int tellerEffect() const { return TellerEffect; }
    int tellerEffect2() const { return TellerEffect2; }
    bool isSliding() const;
    bool isGrowing() const;
    bool isFlashing() const;

protected:
    void voorNieuwSpel() override;
    std::vector<QWidget *> instellingen() const override { return {}; }

private:
    // Every line shrunk to its point outside the board.
    void beginPosities();
    // Moves a line by (dx, dy), both ends.
    void schuif(LineControl *l, double dx, double dy);

    ImageControl *imgXO;
    ImageControl *imgXO2;
    Timer *Timer1; // growing
    Timer *Timer2; // flashing
    Timer *Timer3; // sliding

    int TellerEffect = 0;
    int TellerEffect2 = 0;
};

} // namespace kruizel
