// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// wavgen: synthesises the game's six wave clips into the folder given on the
// command line. Everything is computed from oscillators and filters here;
// no recorded sound is used.
//
//   wavgen <output folder>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2 * Pi;

using Samples = std::vector<double>;

int frames(double seconds)
{
    return int(std::lround(seconds * SampleRate));
}

// Adds `clip` into `mix` starting `at` seconds in, growing `mix` as needed.
// Notes are cut while still ringing, so each gets a short release here;
// a hard cut would click.
void mixIn(Samples &mix, const Samples &clip, double at, double gain = 1.0)
{
    const size_t start = size_t(frames(at));
    const size_t release = std::min(clip.size(), size_t(frames(0.03)));
    if (mix.size() < start + clip.size())
        mix.resize(start + clip.size(), 0.0);
    for (size_t i = 0; i < clip.size(); ++i) {
        const size_t left = clip.size() - i;
        const double fade = left < release ? double(left) / release : 1.0;
        mix[start + i] += gain * fade * clip[i];
    }
}

double noteFrequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Short linear ramp so a note never starts with a step.
double attack(double t, double seconds)
{
    return t < seconds ? t / seconds : 1.0;
}

// ------------------------------------------------------------------- voices

// Struck metal: slightly inharmonic partials, the high ones dying first.
Samples bell(double freq, double seconds)
{
    struct Partial {
        double ratio, amp, decay;
    };
    static const Partial partials[] = {
        {1.0, 1.0, 2.6}, {2.0, 0.45, 4.0}, {2.76, 0.35, 5.5}, {4.07, 0.18, 8.0}, {5.40, 0.10, 11.0}};
    Samples out(size_t(frames(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        double v = 0;
        for (const Partial &p : partials) {
            if (freq * p.ratio < SampleRate * 0.45)
                v += p.amp * std::exp(-p.decay * t) * std::sin(TwoPi * freq * p.ratio * t);
        }
        out[i] = 0.5 * v * attack(t, 0.003);
    }
    return out;
}

// Wooden bar: a sine with a bright, quickly fading overtone two octaves up.
Samples marimba(double freq, double seconds)
{
    Samples out(size_t(frames(seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double body = std::exp(-5.0 * t) * std::sin(TwoPi * freq * t);
        const double knock = 0.35 * std::exp(-28.0 * t) * std::sin(TwoPi * freq * 3.93 * t);
        out[i] = (body + knock) * attack(t, 0.002);
    }
    return out;
}

// Brass: harmonics whose brightness swells in with the breath, plus vibrato
// once the note has settled.
Samples brass(double freq, double seconds)
{
    const double release = 0.07;
    Samples out(size_t(frames(seconds + release)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double vibrato = t > 0.15 ? 0.006 * std::sin(TwoPi * 5.5 * (t - 0.15)) : 0.0;
        phase += TwoPi * freq * (1 + vibrato) / SampleRate;
        double env = std::min(1.0, t / 0.035);
        if (t > seconds)
            env *= std::max(0.0, 1.0 - (t - seconds) / release);
        env *= 1.0 - 0.15 * std::min(1.0, t / 0.4);
        const double bright = 0.2 + 0.42 * std::min(1.0, t / 0.05);
        double v = 0;
        double amp = 1.0;
        for (int n = 1; n <= 12 && freq * n < SampleRate * 0.45; ++n) {
            v += amp * std::sin(n * phase);
            amp *= bright;
        }
        out[i] = 0.45 * env * v;
    }
    return out;
}

// A glide of a soft triangle-ish tone along `freqAt(t)`, shaped by `envAt(t)`.
Samples glide(double seconds, const std::function<double(double)> &freqAt, const std::function<double(double)> &envAt)
{
    Samples out(size_t(frames(seconds)));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        phase += TwoPi * freqAt(t) / SampleRate;
        const double v = std::sin(phase) - std::sin(3 * phase) / 9.0 + std::sin(5 * phase) / 25.0;
        out[i] = envAt(t) * v;
    }
    return out;
}

// --------------------------------------------------------------------- duck

// Two-pole band-pass (constant peak gain), recomputed each sample so its
// centre can move.
class Resonator
{
public:
    double run(double x, double centre, double q)
    {
        const double w = TwoPi * centre / SampleRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0;
        const double a1 = -2 * std::cos(w) / a0;
        const double a2 = (1 - alpha) / a0;
        const double y = b0 * x - b0 * m_x2 - a1 * m_y1 - a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// One quack: a buzzy band-limited sawtooth whose pitch falls, pushed through
// nasal formants; the first formant opens and closes like the bill.
Samples quack(double startHz, double endHz, double seconds)
{
    Samples out(size_t(frames(seconds)));
    Resonator f1, f2, f3;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double u = t / seconds;
        const double scoop = u < 0.08 ? 0.92 + u : 1.0;
        const double f0 = scoop * startHz * std::pow(endHz / startHz, u);
        phase += TwoPi * f0 / SampleRate;
        if (phase > TwoPi)
            phase -= TwoPi;

        double saw = 0;
        for (int n = 1; f0 * n < SampleRate * 0.45; ++n)
            saw += std::sin(n * phase) / n;

        const double open = std::sin(Pi * std::min(1.0, u * 1.4));
        const double v = 1.0 * f1.run(saw, 700 + 500 * open, 5) + 0.9 * f2.run(saw, 1450 + 150 * open, 7)
            + 0.5 * f3.run(saw, 2700, 8) + 0.08 * saw;

        // Rasp: a fast flutter in loudness, as a real quack has.
        const double rasp = 1.0 + 0.3 * std::sin(TwoPi * 38 * t);
        const double env = std::min(1.0, t / 0.012) * (u < 0.55 ? 1.0 : std::pow(1.0 - (u - 0.55) / 0.45, 1.6));
        out[i] = env * rasp * v;
    }
    return out;
}

// ------------------------------------------------------------------- clips

Samples quackQuack()
{
    Samples mix;
    mixIn(mix, quack(540, 390, 0.21), 0.01);
    mixIn(mix, quack(510, 350, 0.25), 0.33);
    return mix;
}

// Start-up: a bright rising C major figure landing on a ringing chord.
Samples startUpJingle()
{
    Samples mix;
    const int melody[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        mixIn(mix, marimba(noteFrequency(melody[i]), 0.5), 0.11 * i, 0.8);
    mixIn(mix, marimba(noteFrequency(48), 0.5), 0.0, 0.6);
    mixIn(mix, marimba(noteFrequency(55), 0.5), 0.22, 0.5);
    for (int note : {76, 79, 84, 88})
        mixIn(mix, bell(noteFrequency(note), 0.9), 0.50, 0.45);
    mixIn(mix, marimba(noteFrequency(48), 0.9), 0.50, 0.7);
    return mix;
}

// Difficulty chosen: a two-stroke ding-dong, up a fourth.
Samples difficultyChime()
{
    Samples mix;
    mixIn(mix, bell(noteFrequency(83), 0.85), 0.0, 0.9);
    mixIn(mix, bell(noteFrequency(88), 0.75), 0.14, 1.0);
    return mix;
}

// Restart: a swoop down, like rewinding, then a quick lift back up.
Samples restartSweep()
{
    const double down = 0.32;
    const double total = 0.6;
    auto freqAt = [=](double t) {
        const double base = t < down ? 1100 * std::pow(220.0 / 1100.0, t / down)
                                     : 220 * std::pow(3.0, (t - down) / (total - down));
        return base * (1 + 0.03 * std::sin(TwoPi * 22 * t));
    };
    auto envAt = [=](double t) { return std::min(1.0, t / 0.01) * std::min(1.0, (total - t) / 0.12); };
    Samples mix;
    mixIn(mix, glide(total, freqAt, envAt), 0.0, 0.8);
    mixIn(mix,
          glide(
              total, [&](double t) { return 2.005 * freqAt(t); }, envAt),
          0.0, 0.25);
    return mix;
}

// Level done: a quick G major arpeggio up two octaves, the top note ringing.
Samples levelArpeggio()
{
    Samples mix;
    const int notes[] = {67, 71, 74, 79, 83, 86, 91};
    for (int i = 0; i < 7; ++i)
        mixIn(mix, marimba(noteFrequency(notes[i]), 0.45), 0.065 * i, 0.7);
    mixIn(mix, bell(noteFrequency(91), 0.75), 0.39, 0.5);
    mixIn(mix, bell(noteFrequency(86), 0.75), 0.39, 0.3);
    return mix;
}

// Game won: "ta-ta-ta-taaa" on brass, then a held major chord over a drum.
Samples fanfare()
{
    Samples mix;
    const double beat = 0.13;
    for (int i = 0; i < 3; ++i)
        mixIn(mix, brass(noteFrequency(67), 0.10), beat * i, 0.8);
    mixIn(mix, brass(noteFrequency(72), 0.28), 3 * beat, 0.9);
    mixIn(mix, brass(noteFrequency(76), 0.12), 3 * beat + 0.32, 0.8);
    for (int note : {72, 76, 79, 84})
        mixIn(mix, brass(noteFrequency(note), 0.80), 3 * beat + 0.48, 0.5);

    // Kettle drum under the chord: a low sine with a falling pitch.
    const double drumAt = 3 * beat + 0.48;
    mixIn(mix,
          glide(
              0.6, [](double t) { return 70 + 30 * std::exp(-20 * t); },
              [](double t) { return std::min(1.0, t / 0.008) * std::exp(-6 * t); }),
          drumAt, 0.9);
    return mix;
}

// ------------------------------------------------------------------ output

// Scales to a common peak and fades both ends so playback starts and stops
// without a click.
std::vector<qint16> finish(Samples mix)
{
    const double peak = std::max(1e-9, std::abs(*std::max_element(mix.begin(), mix.end(), [](double a, double b) {
                                     return std::abs(a) < std::abs(b);
                                 })));
    const size_t fadeIn = size_t(frames(0.004));
    const size_t fadeOut = size_t(frames(0.025));
    std::vector<qint16> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double gain = 0.85 / peak;
        if (i < fadeIn)
            gain *= double(i) / fadeIn;
        if (i + fadeOut > mix.size())
            gain *= double(mix.size() - i) / fadeOut;
        pcm[i] = qint16(std::lround(std::clamp(mix[i] * gain, -1.0, 1.0) * 32767));
    }
    return pcm;
}

bool writeWave(const QDir &dir, const QString &name, const Samples &mix)
{
    const std::vector<qint16> pcm = finish(mix);
    const quint32 dataBytes = quint32(pcm.size() * sizeof(qint16));

    QSaveFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + dataBytes);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(SampleRate) << quint32(SampleRate * 2) << quint16(2)
            << quint16(16);
        out.writeRawData("data", 4);
        out << dataBytes;
        for (qint16 s : pcm)
            out << s;
        if (file.commit())
            return true;
    }
    std::fprintf(stderr, "wavgen: cannot write %s: %s\n", qPrintable(QDir::toNativeSeparators(file.fileName())),
                 qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavgen <output folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "wavgen: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = writeWave(dir, QStringLiteral("quackquack.wav"), quackQuack());
    ok = writeWave(dir, QStringLiteral("wave2.wav"), startUpJingle()) && ok;
    ok = writeWave(dir, QStringLiteral("wave3.wav"), difficultyChime()) && ok;
    ok = writeWave(dir, QStringLiteral("wave4.wav"), restartSweep()) && ok;
    ok = writeWave(dir, QStringLiteral("wave5.wav"), levelArpeggio()) && ok;
    ok = writeWave(dir, QStringLiteral("wave6.wav"), fanfare()) && ok;
    return ok ? 0 : 1;
}
