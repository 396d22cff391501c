#include "shell/SmallScreens.h"
#include "platform/canvas/Kleuren.h"

#include "platform/canvas/ControlLook.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Touch.h"
#include "platform/desktop/Pictures.h"
#include "platform/keys/Accessible.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kruizel {

namespace {

// The maker's logo, drawn from the picture compiled into the program.
ImageControl *logo(DesignCanvas &canvas, QRect twips)
{
    auto *img = new ImageControl(&canvas);
    img->setObjectName(QStringLiteral("imgTorvel"));
    img->setKeepAspect(true);
    img->setPicture(designPicture(QStringLiteral("torvel.svg"), QSize(370, 140).scaled(QSize(1200, 1200), Qt::KeepAspectRatio)));
    canvas.place(img, twips);
    return img;
}
} // namespace

frmLaden::frmLaden(Context &ctx, const ShellHooks &hooks)
    : Screen(ctx, kId, QStringLiteral("VLINKE TAZEN - KRUIZEL"), bgr(kleur::Lichtgrijs)), hooks_(hooks)
{
    txtForm = hiddenField(QStringLiteral("txtForm"), QStringLiteral("0"));
    lblLaden = label(QStringLiteral("lblLaden"), QStringLiteral("bezig met laden ...."), QRect(0, 3300, 12000, 1400),
                     48, bgr(kleur::Groen), true, false, Qt::AlignCenter);
    Timer1 = &addTimer(1000, true, [this] { Timer1_Timer(); });
    // Up for a second between two screens: a screen reader names it by what it shows, not by
    // a title that sounds like the screen that follows.
    setAccessibleName(spokenForm(lblLaden->text()));
}

void frmLaden::Timer1_Timer()
{
    ScreenRegistry &screens = ctx_.screens;
    const QString form = txtForm->text();
    static const QStringList known{ QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
    if (known.contains(form)) {
        const int variant = form.toInt();
        if (variant == 6)
            nav::openVariant(screens, 6, hooks_);
        else
            screens.show(screens.fresh(variantScreenId(variant)));
    }
    screens.unload(*this);
}

frmIntro::frmIntro(Context &ctx) : Screen(ctx, kId, QStringLiteral("Kruizel"), bgr(kleur::Lichtgrijs), WindowKind::SmallCentred)
{
    resize(640, 448);
    DesignCanvas &c = canvas();
    auto *frame = new QLabel(&c);
    frame->setObjectName(QStringLiteral("fraIntro"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    c.place(frame, QRect(240, 240, 11520, 7920));
    logo(c, QRect(600, 900, 3800, 2600));
    QLabel *vlinke = label(QStringLiteral("lblVlinke"), QStringLiteral("Vlinke"), QRect(4600, 500, 7000, 1500), 60,
                           bgr(kleur::Rood), true);
    QLabel *tazen = label(QStringLiteral("lblTazen"), QStringLiteral("Tazen"), QRect(4600, 1900, 7000, 1500), 60,
                          bgr(kleur::Rood), true);
    QLabel *kruizel = label(QStringLiteral("lblKruizel"), QStringLiteral("Kruizel"), QRect(4600, 3300, 7000, 1500), 60,
                            bgr(kleur::Groen), true);
    QLabel *versie = label(QStringLiteral("lblVersie"), QStringLiteral("Versie 1.0"), QRect(600, 4500, 4000, 600), 24,
                           QColor(Qt::black), true);
    QLabel *freeware = label(QStringLiteral("lblFreeware"), QStringLiteral("DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)"),
                             QRect(600, 5300, 10800, 600), 22, QColor(Qt::black), true);
    QLabel *info = label(QStringLiteral("lblInfo"),
                         QStringLiteral("KLIK OP HET VOLGENDE SCHERM IN HET MENU OP \"INFO TORVEL\" VOOR MEER UITLEG"),
                         QRect(600, 6000, 10800, 1000), 20, bgr(kleur::Navy), true);
    QLabel *dank = label(QStringLiteral("lblDank"),
                         QStringLiteral("Met dank aan alle kinderen, ouders en leerkrachten die Kruizel mee hebben uitgeprobeerd."),
                         QRect(600, 7100, 10800, 900), 18, QColor(Qt::black), false, false,
                         Qt::AlignLeft | Qt::AlignVCenter);
    frame->lower();
    // Nothing here takes the keys, so a screen reader reads the window's name alone, and within
    // the three seconds it stands: the maker, the game and its version. The rest is its
    // description.
    setAccessibleName(QStringLiteral("%1 %2, %3, %4.").arg(vlinke->text(), tazen->text(), kruizel->text(), versie->text()));
    setAccessibleDescription(QStringLiteral("%1. %2. %3")
                                 .arg(spokenForm(freeware->text()), spokenForm(info->text()), dank->text()));
    Timer1 = &addTimer(3000, true, [this] { Timer1_Timer(); });
}

void frmIntro::Timer1_Timer()
{
    ScreenRegistry &screens = ctx_.screens;
    screens.show(screens.shared(ScreenId::Oxo1));
    screens.unload(*this);
}

frmGebruik::frmGebruik(Context &ctx)
    : Screen(ctx, kId, QStringLiteral("TORVEL - Uw partner in educatieve software"), bgr(kleur::Lichtgrijs))
{
    setAccessibleName(spokenForm(windowTitle()));
    DesignCanvas &c = canvas();
    logo(c, QRect(360, 480, 2520, 1700));
    label(QStringLiteral("lblEmail"), QStringLiteral("E-mail : "), QRect(3000, 600, 1800, 420), 14, bgr(kleur::Blauw), true);
    label(QStringLiteral("lblEmailAdres"), QStringLiteral("info@vlinketazen.example"), QRect(4800, 600, 6000, 420),
          14, QColor(Qt::black));
    label(QStringLiteral("lblWebsite"), QStringLiteral("Website : "), QRect(3000, 1200, 1800, 420), 14, bgr(kleur::Blauw),
          true);
    label(QStringLiteral("lblWebsiteAdres"), QStringLiteral("https://www.vlinketazen.example"),
          QRect(4800, 1200, 6000, 420), 14, QColor(Qt::black));
    label(QStringLiteral("lblOvereenkomst"), QStringLiteral("GEBRUIKSOVEREENKOMST"), QRect(3000, 1920, 8000, 480), 16,
          bgr(kleur::Rood), true, true);

    Text2 = new QPlainTextEdit(&c);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setPlainText(gebruiksovereenkomst());
    // Read-only, yet with a caret the arrow keys move: a screen reader reads the agreement line
    // by line where the keys go, not as one block.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setAccessibleName(QStringLiteral("Gebruiksovereenkomst"));
    QPalette pal = Text2->palette();
    pal.setColor(QPalette::Base, bgr(kleur::Lichtgeel));
    pal.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(pal);
    c.place(Text2, QRect(360, 2640, 11280, 4680));
    c.setDesignFont(Text2, 11);
    sizeScrollBarWithTheText(Text2);
    // A finger swipes the text along, as on a tablet, and selects nothing; nor does a drag of
    // a whiteboard's pen that acts as the mouse. The keys still walk the text.
    swipeToScroll(Text2);
    Text2->setTextInteractionFlags(Qt::TextSelectableByKeyboard);

    cmdSluit = new QPushButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), &c);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    c.place(cmdSluit, QRect(3000, 7560, 6000, 600));
    c.setDesignFont(cmdSluit, 12, true);
    QObject::connect(cmdSluit, &QPushButton::clicked, this, [this] { cmdSluit_Click(); });
}

void frmGebruik::cmdSluit_Click()
{
    ScreenRegistry &screens = ctx_.screens;
    screens.show(screens.shared(ScreenId::Oxo1));
    screens.unload(*this);
}

frmEinde::frmEinde(Context &ctx) : Screen(ctx, kId, QStringLiteral("VLINKE TAZEN"), bgr(kleur::Lichtoranje))
{
    DesignCanvas &c = canvas();
    imgKind = new ImageControl(&c);
    imgKind->setObjectName(QStringLiteral("imgKind"));
    c.place(imgKind, QRect(600, 600, 5400, 7200));
    label(QStringLiteral("lblBedankt"), QStringLiteral("Bedankt. "), QRect(6600, 1200, 5000, 1200), 48,
          bgr(kleur::Navy), true);
    // The runs of blanks are where the goodbye breaks into its four lines, at any size.
    static const QString tekst = QStringLiteral(
        "Vond je het de moeite waard ?                  Fijn zo !                Bedankt voor je "
        "moeite en ...          tot een volgende keer !");
    QString regels = tekst;
    regels.replace(QRegularExpression(QStringLiteral(" {3,}")), QStringLiteral("\n"));
    QLabel *groet = label(QStringLiteral("lblTekst"), regels, QRect(6600, 3000, 5200, 4200), 20, bgr(kleur::Navy), true);
    // Nothing here takes the keys: the window is read by its name, the goodbye it shows.
    setAccessibleName(QStringLiteral("Bedankt. ") + spokenForm(groet->text()));
    Timer1 = &addTimer(3500, true, [this] { Timer1_Timer(); });
}

void frmEinde::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("\\clown.gif"), imgKind);
}

void frmEinde::Timer1_Timer()
{
    ctx_.screens.endProgram();
}

} // namespace kruizel
