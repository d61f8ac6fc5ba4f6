// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/Look.h"

#include "ui/ImageStore.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QProxyStyle>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace zuppix::ui {

namespace {
QString s_sansFamily = QStringLiteral("Liberation Sans");
QString s_serifFamily = QStringLiteral("Liberation Serif");

// The faces are stored uncompressed in the executable, so the font database
// reads them where they lie instead of holding a copy of each.
QString RegisterFamily(const QString &resource)
{
    const QResource font(resource);
    const QByteArray data = font.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), qsizetype(font.size()))
        : font.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    return QFontDatabase::applicationFontFamilies(id).value(0);
}
} // namespace

void LoadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Always the compiled-in faces, whatever the machine has installed, so
    // text has the same metrics everywhere.
    const QString sans = RegisterFamily(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    RegisterFamily(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
    const QString serif = RegisterFamily(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"));
    RegisterFamily(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"));
    if (!sans.isEmpty())
        s_sansFamily = sans;
    if (!serif.isEmpty())
        s_serifFamily = serif;
}

QFont Font(Face face, qreal points, bool bold, bool underline)
{
    QFont font(face == Face::SansSerif ? s_sansFamily : s_serifFamily);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

namespace {
// Fusion, with the sizes it draws by (an option's circle, the gap before its
// caption) grown with the zoom of the control they belong to.
class ZoomedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        const auto *control = dynamic_cast<const Zoomable *>(widget);
        if (!control)
            return base;
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_ButtonMargin:
        case PM_DefaultFrameWidth:
            return Zoomed(base, control->zoom());
        default:
            return base;
        }
    }

    // The menu bar asks for its extension button's arrow as it is made. Qt's
    // own arrows are read here as the PNGs they are: asked for by file name,
    // an icon has every image plugin loaded to tell what the file is, before
    // the window's first frame.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool leftward = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        QIcon arrows;
        for (const int size : {8, 16, 32}) {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                                    .arg(leftward ? QStringLiteral("rtl-") : QString())
                                    .arg(size));
            ReadAsNamed(reader);
            arrows.addPixmap(QPixmap::fromImage(reader.read()));
        }
        // Another Qt may keep them elsewhere: then its own way.
        return arrows.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrows;
    }
};
} // namespace

void ApplyStyle()
{
    QApplication::setStyle(new ZoomedStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

} // namespace zuppix::ui
