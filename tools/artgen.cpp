// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// artgen: draws every picture of the game into the folder given on the
// command line. All art is vector drawing, so it is reproducible to the pixel.
//
//   artgen <output folder>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Colours of the program icon and its true-colour twin, row by row.
const QColor IconRowColors[5] = {
    QColor(0xFF, 0xFF, 0x00), // yellow
    QColor(0xFF, 0x00, 0x00), // red
    QColor(0xFF, 0x00, 0xFF), // magenta
    QColor(0x00, 0x00, 0xFF), // blue
    QColor(0x00, 0x80, 0x00), // dark green
};

// Colours of the animated emblem: the same rows the winner animation uses.
const QColor FrameRowColors[5] = {
    QColor(0xFF, 0x80, 0x00), // orange
    QColor(0xFF, 0x00, 0x00), // red
    QColor(0xFF, 0x00, 0xFF), // magenta
    QColor(0x00, 0x00, 0xFF), // blue
    QColor(0x00, 0xC0, 0x00), // green
};

const QColor LightGrey(0xC0, 0xC0, 0xC0);

// Smooth deterministic wobble in [-1, 1]; a sum of incommensurate sines so
// hand-drawn strokes never repeat visibly but the output is stable.
double wobble(double t, double seed)
{
    return 0.55 * std::sin(2.1 * t + seed * 1.7) + 0.30 * std::sin(5.3 * t + seed * 3.1)
        + 0.15 * std::sin(11.7 * t + seed * 0.7);
}

bool save(const QImage &image, const QDir &dir, const QString &name, const char *format, int quality = -1)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// A Windows icon file holding each image as PNG (the form Windows reads since
// Vista), largest last; the executable and the installer carry it.
bool saveIco(const QList<QImage> &images, const QDir &dir, const QString &name)
{
    QByteArray directory;
    QByteArray pictures;
    const auto put16 = [](QByteArray &out, int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto put32 = [&](QByteArray &out, qint64 v) {
        put16(out, int(v & 0xFFFF));
        put16(out, int(v >> 16));
    };
    put16(directory, 0); // reserved
    put16(directory, 1); // icon
    put16(directory, int(images.size()));
    const qint64 dataStart = 6 + 16 * images.size();
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        directory.append(char(image.width() >= 256 ? 0 : image.width()));
        directory.append(char(image.height() >= 256 ? 0 : image.height()));
        directory.append(char(0)).append(char(0)); // no palette, reserved
        put16(directory, 1);                       // planes
        put16(directory, 32);                      // bits per pixel
        put32(directory, png.size());
        put32(directory, dataStart + pictures.size());
        pictures.append(png);
    }
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(directory + pictures) != directory.size() + pictures.size()) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(QDir::toNativeSeparators(file.fileName())));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- staircase

// The program icon's staircase for any size. At 32 pixels this is exactly the
// classic layout: a 6-pixel grid from (2, 2), blocks of 4 x 3 with a 1-pixel
// grey shadow right and below. Other sizes scale each measure and round it to
// whole pixels so the picture stays crisp.
void drawIconStaircase(QImage &image, int size)
{
    const double unit = size / 32.0;
    const int grid = std::max(3, int(std::lround(6 * unit)));
    const int margin = std::max(1, int(std::lround(2 * unit)));
    const int width = std::max(2, int(std::lround(4 * unit)));
    const int height = std::max(2, int(std::lround(3 * unit)));
    const int shadow = std::max(1, int(std::lround(unit)));

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5 - row; ++col) {
            const int x = margin + col * grid;
            const int y = margin + row * grid;
            p.fillRect(x + shadow, y + shadow, width, height, LightGrey);
            p.fillRect(x, y, width, height, IconRowColors[row]);
        }
    }
}

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    drawIconStaircase(image, size);
    return image;
}

// The window icon proper: 32 x 32 in a small fixed palette with one
// transparent entry, as a 16-colour icon would be.
QImage paletteIcon()
{
    QList<QRgb> palette {qRgba(0, 0, 0, 0), LightGrey.rgb()};
    for (const QColor &c : IconRowColors)
        palette.append(c.rgb());
    return iconImage(32).convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

QImage staircasePicture()
{
    QImage image(33, 33, QImage::Format_RGB32);
    image.fill(Qt::black);
    drawIconStaircase(image, 32);
    return image;
}

// -------------------------------------------------------------- icon frames

// Emblem frame: 5 x 5 bevelled squares on a 6-pixel grid from (2, 2), so the
// staircase sits centred in 33 x 33. The centre of each square keeps the
// plain block colour; the rim gives the raised-tile look.
QImage iconFrame(int lastLit)
{
    QImage image(33, 33, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    int block = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5 - row; ++col, ++block) {
            const QColor base = block <= lastLit ? FrameRowColors[row] : LightGrey;
            const QColor light = QColor::fromRgbF(base.redF() * 0.45 + 0.55, base.greenF() * 0.45 + 0.55,
                                                  base.blueF() * 0.45 + 0.55);
            const QColor dark = base.darker(170);
            const int x = 2 + col * 6;
            const int y = 2 + row * 6;
            p.fillRect(x, y, 5, 5, base);
            p.fillRect(x, y, 5, 1, light);
            p.fillRect(x, y, 1, 5, light);
            p.fillRect(x + 1, y + 4, 4, 1, dark);
            p.fillRect(x + 4, y + 1, 1, 4, dark);
        }
    }
    return image;
}

// --------------------------------------------------------------------- duck

struct DuckPose {
    double bob;      // vertical offset of the whole duck, pixels
    double rock;     // rocking angle of the body, degrees
    double wing;     // wing lift, degrees
    double headTilt; // head nod, degrees
    double beakOpen; // 0 closed .. 1 open
    double phase;    // 0..1 through the loop, for water and ripples
};

DuckPose duckPose(int frame)
{
    const double phase = frame / 5.0;
    const double a = 2 * Pi * phase;
    static const double wingLift[5] = {0, 14, 30, 18, 6};
    static const double beak[5] = {0, 0, 0.6, 1.0, 0.3};
    return DuckPose {
        3.0 * std::sin(a), 2.5 * std::sin(a + 0.9), wingLift[frame], 5.0 * std::sin(a + 2.0), beak[frame], phase};
}

QPainterPath waterSurface(double baseY, double phase, double amplitude, double bottom)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    for (int x = 0; x <= 160; x += 2) {
        const double y = baseY + amplitude * std::sin(x * 0.085 + 2 * Pi * phase)
            + amplitude * 0.4 * std::sin(x * 0.21 - 4 * Pi * phase);
        path.lineTo(x, y);
    }
    path.lineTo(160, bottom);
    path.closeSubpath();
    return path;
}

void drawDuck(QPainter &p, const DuckPose &pose)
{
    const QColor outline(0xA8, 0x5A, 0x00);
    const QPen outlinePen(outline, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Body, tail and neck form one silhouette so the outline runs round it.
    QPainterPath body;
    body.addEllipse(QPointF(66, 140), 50, 27);
    QPainterPath tail;
    tail.moveTo(30, 128);
    tail.cubicTo(18, 124, 10, 112, 8, 98);
    tail.cubicTo(20, 104, 34, 110, 50, 118);
    tail.closeSubpath();
    QPainterPath neck;
    neck.addEllipse(QPointF(98, 114), 19, 22);
    QPainterPath torso = body.united(tail).united(neck);

    QTransform headT;
    headT.translate(100, 104);
    headT.rotate(pose.headTilt);
    headT.translate(-100, -104);
    QPainterPath head;
    head.addEllipse(QPointF(102, 78), 27, 26);
    head = headT.map(head);
    const QPainterPath silhouette = torso.united(head);

    QRadialGradient fill(QPointF(88, 82), 95, QPointF(96, 70));
    fill.setColorAt(0.0, QColor(0xFF, 0xF7, 0x9A));
    fill.setColorAt(0.45, QColor(0xFF, 0xE0, 0x2E));
    fill.setColorAt(1.0, QColor(0xF2, 0xA9, 0x00));
    p.setPen(outlinePen);
    p.setBrush(fill);
    p.drawPath(silhouette);

    // A soft belly shade keeps the body from looking flat.
    p.save();
    p.setClipPath(silhouette);
    QRadialGradient belly(QPointF(62, 172), 52);
    belly.setColorAt(0.0, QColor(0xE0, 0x80, 0x00, 150));
    belly.setColorAt(1.0, QColor(0xE0, 0x80, 0x00, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QPointF(62, 172), 60, 40);
    p.restore();

    // Wing: a teardrop hinged at its front, lifted by pose.wing.
    QPainterPath wing;
    wing.moveTo(92, 128);
    wing.cubicTo(86, 112, 60, 110, 34, 120);
    wing.cubicTo(44, 124, 46, 128, 40, 132);
    wing.cubicTo(56, 146, 84, 148, 92, 128);
    wing.closeSubpath();
    QTransform wingT;
    wingT.translate(90, 126);
    wingT.rotate(pose.wing);
    wingT.translate(-90, -126);
    wing = wingT.map(wing);
    QLinearGradient wingFill(QPointF(60, 112), QPointF(70, 148));
    wingFill.setColorAt(0.0, QColor(0xFF, 0xEC, 0x6A));
    wingFill.setColorAt(1.0, QColor(0xF5, 0xAE, 0x10));
    p.setPen(outlinePen);
    p.setBrush(wingFill);
    p.drawPath(wing);
    // Two feather lines echo the wing's lower edge.
    p.setPen(QPen(QColor(0xCC, 0x80, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        QPainterPath feather;
        feather.moveTo(wingT.map(QPointF(50 + i * 6, 126 + i * 5)));
        feather.cubicTo(wingT.map(QPointF(60 + i * 4, 136 + i * 4)), wingT.map(QPointF(76, 138 + i * 3)),
                        wingT.map(QPointF(86 - i * 2, 130 + i * 2)));
        p.drawPath(feather);
    }

    // Head details ride on the head's own nod.
    p.save();
    p.setTransform(headT, true);

    // Tuft of three curls on the crown.
    p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tuft;
    tuft.moveTo(96, 53);
    tuft.cubicTo(92, 42, 100, 38, 102, 44);
    tuft.moveTo(101, 52);
    tuft.cubicTo(102, 40, 112, 40, 110, 47);
    tuft.moveTo(105, 53);
    tuft.cubicTo(110, 46, 118, 48, 115, 54);
    p.drawPath(tuft);

    // Cheek blush.
    QRadialGradient cheek(QPointF(106, 90), 9);
    cheek.setColorAt(0.0, QColor(0xFF, 0x70, 0x70, 150));
    cheek.setColorAt(1.0, QColor(0xFF, 0x70, 0x70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(cheek);
    p.drawEllipse(QPointF(106, 90), 9, 7);

    // Eye with a catch-light.
    p.setBrush(QColor(0x1A, 0x12, 0x08));
    p.drawEllipse(QPointF(112, 70), 4.6, 6.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(113.6, 67.4), 1.8, 2.0);
    p.drawEllipse(QPointF(110.6, 73.6), 0.8, 0.8);

    // Beak: the lower half drops as the duck quacks.
    const QPen beakPen(QColor(0xB0, 0x40, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QLinearGradient beakFill(QPointF(126, 76), QPointF(126, 96));
    beakFill.setColorAt(0.0, QColor(0xFF, 0xB0, 0x40));
    beakFill.setColorAt(1.0, QColor(0xFF, 0x6A, 0x00));
    QPainterPath lower;
    lower.moveTo(123, 86);
    lower.cubicTo(134, 88 + 5 * pose.beakOpen, 144, 88 + 6 * pose.beakOpen, 146, 86 + 7 * pose.beakOpen);
    lower.cubicTo(140, 94 + 8 * pose.beakOpen, 128, 96 + 4 * pose.beakOpen, 121, 92);
    lower.closeSubpath();
    p.setPen(beakPen);
    p.setBrush(beakFill);
    p.drawPath(lower);
    QPainterPath upper;
    upper.moveTo(122, 76);
    upper.cubicTo(132, 72, 148, 74, 153, 82);
    upper.cubicTo(150, 88, 134, 89, 122, 87);
    upper.closeSubpath();
    p.drawPath(upper);
    p.setPen(QPen(QColor(0xB0, 0x40, 0x00), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(138, 78));
    p.restore();
}

// The game zooms up to 4 times; the duck is drawn with that many pixels to
// each of its 160 x 200, so it is only ever reduced. It is also drawn at 1 and
// 2, so that a smaller zoom decodes only what it shows.
constexpr int DuckScales[] = {1, 2, 4};
constexpr int ClickMeScales[] = {1, 2}; // shown at most at about twice its size

// "name.png", or "name@2x.png" for a picture drawn with 2 pixels to each of its own.
QString ScaledName(const QString &name, int scale)
{
    return scale == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(scale);
}

QImage duckFrame(int frame, int scale)
{
    const DuckPose pose = duckPose(frame);
    QImage image(160 * scale, 200 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    const double waterY = 150;

    // Far water, behind the duck.
    QLinearGradient deep(QPointF(0, waterY - 6), QPointF(0, 200));
    deep.setColorAt(0.0, QColor(0x3A, 0x9B, 0xFF));
    deep.setColorAt(1.0, QColor(0x06, 0x22, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawPath(waterSurface(waterY - 4, pose.phase, 2.0, 200));

    // Duck, bobbing and rocking about its waterline.
    p.save();
    p.translate(0, pose.bob);
    p.translate(70, waterY);
    p.rotate(pose.rock);
    p.translate(-70, -waterY);
    drawDuck(p, pose);
    p.restore();

    // Near water laps over the duck's lower body.
    QLinearGradient near(QPointF(0, waterY), QPointF(0, 200));
    near.setColorAt(0.0, QColor(0x2C, 0x86, 0xF0, 225));
    near.setColorAt(1.0, QColor(0x04, 0x1A, 0x55, 255));
    p.setBrush(near);
    const QPainterPath front = waterSurface(waterY + 2, pose.phase + 0.3, 2.6, 200);
    p.drawPath(front);

    // Crest highlight along the front wave.
    QPainterPath crest;
    for (int x = 0; x <= 160; x += 2) {
        const double y = waterY + 2 + 2.6 * std::sin(x * 0.085 + 2 * Pi * (pose.phase + 0.3))
            + 1.04 * std::sin(x * 0.21 - 4 * Pi * (pose.phase + 0.3));
        if (x == 0)
            crest.moveTo(x, y);
        else
            crest.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC8, 0xEC, 0xFF, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crest);

    // Ripples spread out from the duck; two rings, half a loop apart.
    for (int ring = 0; ring < 2; ++ring) {
        const double t = std::fmod(pose.phase + ring * 0.5, 1.0);
        const int alpha = int(200 * (1.0 - t));
        p.setPen(QPen(QColor(0xD8, 0xF2, 0xFF, alpha), 1.8 - 0.8 * t));
        const double rx = 62 + 26 * t;
        const double ry = 7 + 5 * t;
        // Only the front half of each ring shows; the back lies behind the duck.
        p.drawArc(QRectF(70 - rx, waterY + 8 - ry, 2 * rx, 2 * ry), 190 * 16, 160 * 16);
    }

    // Glints drifting on the water.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const double x = std::fmod(14 + i * 29 + pose.phase * 29, 160.0);
        const double y = 176 + 9 * std::sin(i * 2.3);
        const int alpha = int(90 + 80 * std::sin(2 * Pi * pose.phase + i));
        p.setBrush(QColor(0xE0, 0xF6, 0xFF, std::max(0, alpha)));
        p.drawEllipse(QPointF(x, y), 4.5, 1.1);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ----------------------------------------------------------------- click me

using Stroke = std::vector<QPointF>;

struct Letter {
    double width;                // in units of the letter height
    std::vector<Stroke> strokes; // unit coordinates, y down
};

Stroke arcStroke(double cx, double cy, double rx, double ry, double fromDeg, double toDeg)
{
    Stroke s;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * Pi / 180;
        s.emplace_back(cx + rx * std::cos(a), cy - ry * std::sin(a));
    }
    return s;
}

Letter glyph(char c)
{
    switch (c) {
    case 'C':
        return {0.78, {arcStroke(0.42, 0.5, 0.40, 0.5, 48, 318)}};
    case 'L':
        return {0.55, {{{0.08, 0.0}, {0.05, 1.0}, {0.55, 0.97}}}};
    case 'I':
        return {0.22, {{{0.12, 0.0}, {0.10, 1.0}}}};
    case 'K':
        return {0.68, {{{0.08, 0.0}, {0.06, 1.0}}, {{0.62, 0.0}, {0.10, 0.58}}, {{0.28, 0.40}, {0.68, 1.0}}}};
    case 'M':
        return {0.92, {{{0.02, 1.0}, {0.08, 0.0}, {0.46, 0.66}, {0.84, 0.0}, {0.92, 1.0}}}};
    case 'E':
        return {0.60, {{{0.58, 0.02}, {0.06, 0.0}, {0.04, 1.0}, {0.60, 0.98}}, {{0.06, 0.5}, {0.46, 0.48}}}};
    default:
        return {0.5, {}};
    }
}

// Resamples a polyline every `step` pixels.
Stroke resample(const Stroke &points, double step)
{
    Stroke out;
    if (points.empty())
        return out;
    out.push_back(points.front());
    double carry = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        double d = step - carry;
        while (d <= len) {
            out.push_back(a + (b - a) * (d / len));
            d += step;
        }
        carry = len - (d - step);
    }
    out.push_back(points.back());
    return out;
}

// Paints one brush stroke: a pressure curve (thin attack, full body, ragged
// tail), a slight sideways waver, then bristle streaks and dry gaps inside it.
void paintBrushStroke(QPainter &p, const Stroke &skeleton, double width, double seed)
{
    const Stroke pts = resample(skeleton, 0.5);
    const size_t n = pts.size();
    if (n < 2)
        return;

    std::vector<QPointF> centres(n);
    std::vector<double> radii(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        const size_t a = i > 3 ? i - 4 : 0;
        const size_t b = std::min(n - 1, i + 4);
        QPointF tangent = pts[b] - pts[a];
        const double tl = std::hypot(tangent.x(), tangent.y());
        const QPointF normal = tl > 0 ? QPointF(-tangent.y() / tl, tangent.x() / tl) : QPointF(0, 0);
        const double attack = std::min(1.0, 0.35 + t / 0.12 * 0.65);
        const double release = t > 0.82 ? 1.0 - (t - 0.82) / 0.18 * 0.55 : 1.0;
        const double pressure = attack * release * (1.0 + 0.16 * wobble(t * 6, seed));
        centres[i] = pts[i] + normal * (0.9 * wobble(t * 4, seed + 5));
        radii[i] = 0.5 * width * pressure;
    }

    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i < n; ++i)
        shape.addEllipse(centres[i], radii[i], radii[i] * 0.92);
    shape = shape.simplified();

    const QRectF box = shape.boundingRect();
    QLinearGradient paint(box.topLeft(), box.bottomRight());
    paint.setColorAt(0.0, QColor(0x4C, 0x8E, 0xFF));
    paint.setColorAt(1.0, QColor(0x16, 0x3E, 0xE6));
    p.setPen(Qt::NoPen);
    p.setBrush(paint);
    p.drawPath(shape);

    // Bristle marks follow the stroke at fixed offsets from its centre line.
    p.save();
    p.setClipPath(shape);
    p.setBrush(Qt::NoBrush);
    const double offsets[4] = {-0.30, -0.08, 0.14, 0.34};
    for (int k = 0; k < 4; ++k) {
        QPainterPath bristle;
        QPainterPath gap;
        bool gapOpen = false;
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / (n - 1);
            const size_t a = i > 3 ? i - 4 : 0;
            const size_t b = std::min(n - 1, i + 4);
            QPointF tangent = pts[b] - pts[a];
            const double tl = std::hypot(tangent.x(), tangent.y());
            const QPointF normal = tl > 0 ? QPointF(-tangent.y() / tl, tangent.x() / tl) : QPointF(0, 0);
            const QPointF q = centres[i] + normal * (2 * radii[i] * offsets[k]);
            if (i == 0)
                bristle.moveTo(q);
            else
                bristle.lineTo(q);
            // The brush runs dry towards the end: streaks of black open up.
            const bool dry = t > 0.78 + 0.05 * k && wobble(t * 9, seed + k) > -0.2;
            if (dry && !gapOpen) {
                gap.moveTo(q);
                gapOpen = true;
            } else if (dry) {
                gap.lineTo(q);
            } else {
                gapOpen = false;
            }
        }
        p.setPen(QPen(QColor(0x0A, 0x24, 0x9E, 80), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(bristle);
        p.setPen(QPen(QColor(0, 0, 0, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(gap);
    }
    // A wet sheen along the upper edge.
    QPainterPath sheen;
    for (size_t i = 0; i < n; ++i) {
        const QPointF q = centres[i] + QPointF(-0.3, -0.45) * radii[i];
        if (i == 0)
            sheen.moveTo(q);
        else
            sheen.lineTo(q);
    }
    p.setPen(QPen(QColor(0xB0, 0xD0, 0xFF, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sheen);
    p.restore();
}

// Letters a word at `origin` (top-left), `height` pixels tall, the whole word
// turned by `angle`; each letter gets its own small lean and hop.
double paintWord(QPainter &p, const char *word, QPointF origin, double height, double angle, double spacing,
                 double seed)
{
    double x = 0;
    for (int i = 0; word[i]; ++i) {
        const Letter letter = glyph(word[i]);
        const double s = seed + i * 1.37;
        QTransform t;
        t.translate(origin.x(), origin.y());
        t.rotate(angle);
        t.translate(x, 2.5 * wobble(1.0, s));
        const double h = height * (1.0 + 0.05 * wobble(2.0, s));
        t.translate(letter.width * h / 2, h / 2);
        t.rotate(4.0 * wobble(3.0, s));
        t.translate(-letter.width * h / 2, -h / 2);
        for (size_t k = 0; k < letter.strokes.size(); ++k) {
            Stroke mapped;
            for (const QPointF &u : letter.strokes[k]) {
                // Nudge each control point so no two letters share a shape.
                const QPointF jitter(0.025 * wobble(u.x() * 7 + k, s), 0.025 * wobble(u.y() * 7 + k, s + 2));
                mapped.push_back(t.map((u + jitter) * h));
            }
            paintBrushStroke(p, mapped, height * 0.16, s + k);
        }
        x += letter.width * height + spacing;
    }
    return x;
}

QImage clickMePicture(int scale)
{
    QImage image(192 * scale, 170 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    paintWord(p, "CLICK", QPointF(14, 20), 45, -4, 6, 0.4);
    paintWord(p, "ME", QPointF(86, 82), 50, -3, 9, 7.9);

    // Dotted trail from under the words to the lower left, where the duck is.
    QPainterPath trail;
    trail.moveTo(84, 122);
    trail.cubicTo(62, 118, 52, 150, 30, 146);
    trail.quadTo(18, 144, 12, 158);
    const double length = trail.length();
    p.setPen(Qt::NoPen);
    int dot = 0;
    double lastAngle = 0;
    QPointF last;
    for (double d = 0; d <= length - 6; d += 8.5, ++dot) {
        const double at = trail.percentAtLength(d);
        const QPointF c = trail.pointAtPercent(at);
        lastAngle = trail.angleAtPercent(at);
        last = c;
        const double r = 1.6 + 1.2 * d / length;
        p.save();
        p.translate(c);
        p.rotate(-lastAngle + 25 * wobble(dot, 3.3));
        p.setBrush(QColor(0x3A, 0x78, 0xFF));
        p.drawEllipse(QPointF(0, 0), r * (1.15 + 0.15 * wobble(dot, 1.1)), r * 0.85);
        p.restore();
    }
    // Arrowhead at the end of the trail.
    const QPointF tip = trail.pointAtPercent(1.0);
    const double endAngle = trail.angleAtPercent(1.0);
    p.save();
    p.translate(tip);
    p.rotate(-endAngle);
    QPainterPath head;
    head.moveTo(3, 0);
    head.lineTo(-6, -5);
    head.quadTo(-4, 0, -6, 5);
    head.closeSubpath();
    p.setBrush(QColor(0x3A, 0x78, 0xFF));
    p.drawPath(head);
    p.restore();
    Q_UNUSED(last);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = save(paletteIcon(), dir, QStringLiteral("icon.png"), "PNG");
    ok = save(staircasePicture(), dir, QStringLiteral("staircase.bmp"), "BMP") && ok;
    for (int k = 0; k < 15; ++k)
        ok = save(iconFrame(k), dir, QStringLiteral("iconframe%1.bmp").arg(k, 2, 10, QLatin1Char('0')), "BMP") && ok;
    for (int scale : DuckScales) {
        for (int k = 0; k < 5; ++k)
            ok = save(duckFrame(k, scale), dir, ScaledName(QStringLiteral("duck%1").arg(k), scale), "PNG") && ok;
    }
    for (int scale : ClickMeScales)
        ok = save(clickMePicture(scale), dir, ScaledName(QStringLiteral("clickme"), scale), "PNG") && ok;
    QList<QImage> icons;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icons.append(iconImage(size));
        ok = save(icons.last(), dir, QStringLiteral("icon-%1.png").arg(size), "PNG") && ok;
    }
    ok = saveIco(icons, dir, QStringLiteral("zuppix.ico")) && ok;
    return ok ? 0 : 1;
}
