// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmAbout.h"

#include "Version.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/Publisher.h"
#include "ui/IconAnimation.h"
#include "control/SoundCues.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Line.h"
#include "ui/widgets/Painting.h"
#include "ui/widgets/Shape.h"

#include <QEvent>
#include <QKeyEvent>

namespace zuppix::ui {

namespace {
LabelLook Centred(Bgr text, const QFont &font)
{
    return {Color(text), std::nullopt, font, true, false};
}
} // namespace

frmAbout::frmAbout(QWidget *parent, ImageStore &store, SoundPlayer &sound)
    : GameDialog(parent)
    , m_store(store)
    , m_sound(sound)
{
    // A fixed dialog border and only a close box; as a child of the main
    // window it gets no entry of its own in the task bar.
    SetUpWindow(tr("About %1").arg(ProgramTitle()), Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    PaintBlack(this);
    const ZoomChoice zoom = SecondaryZoom(parent, Design());
    // Restored, the window keeps its designed size at the zoom it opens at.
    m_restoredSize = Zoomed(Design(), zoom.factor);
    setFixedSize(m_restoredSize);

    Shape1 = new Shape(this, Twips(3600, 480, 4575, 2055), Color(0x000080));
    lblTitle = new Label(this, Twips(5400, 600, 1005, 360), {}, Centred(0x0000FF, Font(Face::Serif, 13.5)));
    lblVersion = new Label(this, Twips(5160, 960, 1485, 345), {}, Centred(0x0000C0, Font(Face::Serif, 9.75)));
    lblDisclaimer = new Label(this, Twips(3960, 1320, 3870, 345), tr("A free game from the Zuppix team"),
                              Centred(0x000080, Font(Face::Serif, 9.75)));
    Image1 = new Image(this, Twips(5640, 1800, 495, 495), false);
    Image1->setPixmap(ImageStore::Staircase());

    // The light double line lies under the red one, which shows on its top edge.
    Line1 = new Line(this, 120, 3120, 11760, 3120, Color(0xE0E0E0), 2);
    Line2 = new Line(this, 120, 3120, 11760, 3120, Color(0x0000FF), 1);

    imgDuck = new Image(this, Twips(4560, 3360, 2400, 3000), false);
    imgDuck->setPixmap(m_store.DuckFrame(0));
    imgDuck->setToolTip(tr("Click Me"));
    imgClickMe = new Image(this, Twips(6960, 4080, 1065, 855), true);
    imgClickMe->setPixmap(ImageStore::ClickMe());
    imgClickMe->setToolTip(tr("Click me (or the duck)"));

    lblVisit = new Label(this, Twips(3720, 6720, 4215, 255), tr("Click on link below to visit our Web Site"),
                         Centred(0x0000FF, Font(Face::Serif, 9.75)));
    lblVisitSite = new Label(this, Twips(4080, 6960, 3255, 375), PublisherAddress,
                             Centred(0x00FFFF, Font(Face::SansSerif, 12, true, true)));
    lblVisitSite->setToolTip(tr("Click to visit %1").arg(PublisherDomain));
    lblVisitSite->setCursor(Qt::PointingHandCursor);
    // A web address must not break across lines: when it is wider than its
    // box, the box grows to both sides around the same centre.
    lblVisitSite->setWordWrap(false);
    const int overflow = lblVisitSite->fontMetrics().horizontalAdvance(PublisherAddress) + 4 - lblVisitSite->width();
    if (overflow > 0)
        lblVisitSite->setGeometry(lblVisitSite->geometry().adjusted(-(overflow + 1) / 2, 0, overflow / 2, 0));

    cmdClose = new Button(this, Twips(4920, 7680, 1620, 495), tr("Close"), Font(Face::Serif, 9.75), Color(0x0000FF));
    // Enter presses it; Esc arrives through reject().
    cmdClose->setDefault(true);

    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);
    connect(lblVisitSite, &Label::clicked, this, &frmAbout::lblVisitSite_Click);
    connect(imgDuck, &Label::clicked, this, &frmAbout::imgDuck_Click);
    connect(imgClickMe, &Label::clicked, this, &frmAbout::imgClickMe_Click);

    m_iconAnimation = new IconAnimation(this, m_store, Image1, -1);
    m_scene = new Scene(this, Design(), zoom);

    Timer1.setInterval(100);
    Timer2.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
    connect(&Timer2, &QTimer::timeout, this, &frmAbout::Timer2_Timer);
    Timer1.start();
    Timer2.start();

    Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::ShowModal(QWidget *parent, ImageStore &store, SoundPlayer &sound)
{
    auto *about = new frmAbout(parent, store, sound);
    about->FollowZoom();
    about->setWindowState(about->windowState() | Qt::WindowMaximized);
    // Closing deletes the window when its modal run returns.
    about->exec();
}

QString frmAbout::ProgramTitle()
{
    return tr("Zuppix");
}

QString frmAbout::VersionText()
{
    return tr("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionPatch);
}

QSize frmAbout::Design()
{
    return TwipsSize(11910, 8625);
}

void frmAbout::FollowZoom()
{
    m_scene->setChoice(SecondaryZoom(parentWidget(), Design()));
    m_store.ShowAtScale(m_scene->zoom() * devicePixelRatio());
}

void frmAbout::Form_Load()
{
    setWindowTitle(tr("About %1").arg(ProgramTitle()));
    lblVersion->setText(VersionText());
    lblTitle->setText(ProgramTitle());
    m_duckFrame = -1;
    m_iconAnimation->setIconFrame(-1);
    m_clickMeOn = true;
    m_iconAnimation->tmrIcon().start();
}

void frmAbout::cmdClose_Click()
{
    // The window is as good as gone: nothing of it may tick until it is deleted.
    Timer1.stop();
    Timer2.stop();
    m_iconAnimation->tmrIcon().stop();
    m_iconAnimation->tmrIconWait().stop();
    // Hides the window and ends its modal run; it then deletes itself.
    QDialog::reject();
}

void frmAbout::reject()
{
    cmdClose_Click();
}

void frmAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(m_restoredSize);
    }
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // Past GameDialog, which keeps the other windows open on these keys.
    QDialog::keyPressEvent(event);
}

void frmAbout::lblVisitSite_Click()
{
    OpenWebAddress(lblVisitSite->text());
}

void frmAbout::imgDuck_Click()
{
    m_sound.Play(Cue::Duck);
}

void frmAbout::imgClickMe_Click()
{
    imgDuck_Click();
}

void frmAbout::Timer1_Timer()
{
    StepDuck(m_duckFrame, imgDuck, m_store);
}

void frmAbout::Timer2_Timer()
{
    Blink(m_clickMeOn, imgClickMe);
}

} // namespace zuppix::ui
