#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>

namespace zuppix::ui {

namespace {
QString s_sansFamily = QStringLiteral("Liberation Sans");
QString s_serifFamily = QStringLiteral("Liberation Serif");

// Both weights the game draws with.
bool Installed(const QString &family)
{
    const QStringList styles = QFontDatabase::styles(family);
    return styles.contains(QStringLiteral("Regular")) && styles.contains(QStringLiteral("Bold"));
}

QString RegisterFamily(const QString &resource)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.value(0);
}
} // namespace

void LoadFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // The installed faces are the same files: using them saves loading a
    // copy of each into memory at start-up. The compiled-in ones are for
    // machines that lack them.
    if (!Installed(s_sansFamily)) {
        const QString sans = RegisterFamily(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        RegisterFamily(QStringLiteral(":/fonts/LiberationSans-Bold.ttf"));
        if (!sans.isEmpty())
            s_sansFamily = sans;
    }
    if (!Installed(s_serifFamily)) {
        const QString serif = RegisterFamily(QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"));
        RegisterFamily(QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"));
        if (!serif.isEmpty())
            s_serifFamily = serif;
    }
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

void ApplyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace zuppix::ui
