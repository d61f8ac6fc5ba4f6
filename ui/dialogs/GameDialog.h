#pragma once

#include <QDialog>

namespace zuppix::ui {

class IconAnimation;

// A modal window of the game. No button answers Enter or Esc: the player
// closes it with its own buttons or the title bar. Each one carries the
// animated emblem, whose two timers it hands on.
class GameDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    void tmrIcon_Timer();
    void tmrIconWait_Timer();
    IconAnimation &iconAnimation() const { return *m_iconAnimation; }

protected:
    // The title, the program's icon, and a title bar with a system menu and a
    // close box, plus the extra hints given.
    void SetUpWindow(const QString &title, Qt::WindowFlags extra = {});
    // Puts the window at a fixed place from the top left of its opener's screen.
    void PlaceOnScreen(const QRect &geometry);
    void keyPressEvent(QKeyEvent *event) override;

    IconAnimation *m_iconAnimation = nullptr;
};

} // namespace zuppix::ui
