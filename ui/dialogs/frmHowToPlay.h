#pragma once

#include "ui/dialogs/GameDialog.h"
#include <QString>
#include <QTimer>

namespace zuppix::ui {

class Button;
class IconAnimation;
class Image;
class ImageStore;
class Label;
class Shape;

// The client area of How To Play and Scoring System: a fixed place and size
// from the top left of the opener's screen.
void PlaceInfoWindow(QWidget *window, QWidget *parent);

// How To Play: the rules and the menus in one help text, and a blinking
// "Good Luck!".
class frmHowToPlay : public GameDialog
{
    Q_OBJECT
public:
    frmHowToPlay(QWidget *parent, ImageStore &store);
    ~frmHowToPlay() override;

    // The 23 lines joined by CR LF, without a line end after the last.
    static QString HelpText();

    void Form_Load();
    void tmrBlink_Timer();
    void cmdClose_Click();
    void tmrIcon_Timer();
    void tmrIconWait_Timer();

    bool goodLuckOn() const { return m_goodLuckOn; }
    IconAnimation &iconAnimation() const { return *m_iconAnimation; }

    Shape *Shape1 = nullptr;
    Label *lblHeader = nullptr;
    Image *Image1 = nullptr;
    Label *lblData = nullptr;
    Label *Label1 = nullptr;
    Button *cmdClose = nullptr;
    QTimer tmrBlink;

protected:
    // Esc must not close this window; only Close and the close box do.

private:
    IconAnimation *m_iconAnimation = nullptr;
    bool m_goodLuckOn = true;
};

} // namespace zuppix::ui
