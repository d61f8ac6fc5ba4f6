// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// A maximised window that only moves one label every 10 ms, as zuppix's
// banner moves: the CPU baseline for zuppix's animations.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::yellow);
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    QLabel label(QStringLiteral("zuppix.example"), &window);
    label.setGeometry(-104, 0, 145, 17);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, [&label] {
        const int left = label.x() + 2 > 800 ? 0 : label.x() + 2;
        label.move(left, label.y());
    });
    timer.start(10);

    window.showMaximized();
    return app.exec();
}
