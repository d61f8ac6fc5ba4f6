// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// From a cue to its first sound: plays the duck clip again and again through
// one player and hears each on the sound server's monitor (a null sink's),
// timing the first loud sample against the moment the cue was asked for.
//
//   bench_cue_latency PLAYER PROGRAM_DIR [CUES]
//     PLAYER: ours (the game's) or openal (OpenAL Soft); the monitor's name
//     in ZUPPIX_MONITOR.
#include "ui/SoundCue.h"

#include <QCoreApplication>
#include <QTimer>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#ifdef ZUPPIX_BENCH_RIVALS
#include <AL/al.h>
#include <AL/alc.h>
#endif

using namespace zuppix;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Rate = 44100;
constexpr int Loud = 1000; // a null sink's monitor is exactly 0 with nothing playing

// Reads the monitor in small pieces and timestamps the first loud sample
// after each cue.
class Listener
{
public:
    explicit Listener(const char *monitor)
    {
        const pa_sample_spec sampleFormat {PA_SAMPLE_S16LE, Rate, 1};
        pa_buffer_attr attr {};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = 64 * 2; // 1.5 ms
        int error = 0;
        m_stream = pa_simple_new(nullptr, "zuppix cue latency", PA_STREAM_RECORD, monitor, "monitor", &sampleFormat,
                                 nullptr, &attr, &error);
        if (!m_stream) {
            std::fprintf(stderr, "cannot record %s: %d\n", monitor, error);
            std::exit(1);
        }
        m_thread = std::thread([this] { Run(); });
    }
    ~Listener()
    {
        m_stop = true;
        m_thread.join();
        pa_simple_free(m_stream);
    }

    void Arm(Clock::time_point cue)
    {
        m_cue = cue.time_since_epoch().count();
        m_heard = 0;
        m_armed = true;
    }
    // Milliseconds from the cue to its sound; negative when nothing was heard.
    double Heard()
    {
        m_armed = false;
        const auto heard = m_heard.load();
        return heard ? (heard - m_cue.load()) / 1e6 : -1;
    }

private:
    void Run()
    {
        std::vector<int16_t> piece(64);
        while (!m_stop) {
            if (pa_simple_read(m_stream, piece.data(), piece.size() * 2, nullptr) < 0)
                return;
            const auto now = Clock::now().time_since_epoch().count();
            if (!m_armed || m_heard)
                continue;
            for (size_t i = 0; i < piece.size(); ++i) {
                if (std::abs(piece[i]) >= Loud) {
                    // The piece ends now; this sample lies that many samples before.
                    m_heard = now - qint64((piece.size() - i) * 1e9 / Rate);
                    break;
                }
            }
        }
    }

    pa_simple *m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_armed {false};
    std::atomic<qint64> m_cue {0};
    std::atomic<qint64> m_heard {0};
};

#ifdef ZUPPIX_BENCH_RIVALS
// OpenAL Soft: a buffer and a source per clip.
class OpenAlSound : public SoundPlayer
{
public:
    OpenAlSound()
    {
        m_device = alcOpenDevice(nullptr);
        m_context = m_device ? alcCreateContext(m_device, nullptr) : nullptr;
        if (!m_context) {
            std::fprintf(stderr, "no OpenAL device\n");
            std::exit(1);
        }
        alcMakeContextCurrent(m_context);
    }
    ~OpenAlSound() override
    {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }
    void Open(const QString &folder) override
    {
        const auto clips = ui::ReadClips(folder);
        for (int i = 0; i < CueCount; ++i) {
            const auto &clip = clips[i];
            if (!clip || clip->channels > 2
                || (clip->format != ui::WaveClip::Format::Int16 && clip->format != ui::WaveClip::Format::UInt8))
                continue;
            const bool wide = clip->format == ui::WaveClip::Format::Int16;
            const ALenum format = clip->channels == 1 ? (wide ? AL_FORMAT_MONO16 : AL_FORMAT_MONO8)
                                                      : (wide ? AL_FORMAT_STEREO16 : AL_FORMAT_STEREO8);
            alGenBuffers(1, &m_buffers[i]);
            alBufferData(m_buffers[i], format, clip->samples.constData(), ALsizei(clip->samples.size()),
                         clip->sampleRate);
            alGenSources(1, &m_sources[i]);
            alSourcei(m_sources[i], AL_BUFFER, ALint(m_buffers[i]));
        }
    }
    void Play(Cue cue) override
    {
        if (const ALuint source = m_sources[int(cue)]) {
            alSourceRewind(source);
            alSourcePlay(source);
        }
    }
    void Beep() override {}

private:
    ALCdevice *m_device = nullptr;
    ALCcontext *m_context = nullptr;
    std::array<ALuint, CueCount> m_buffers {};
    std::array<ALuint, CueCount> m_sources {};
};
#endif

std::unique_ptr<SoundPlayer> NewPlayer(const QString &name)
{
    if (name == QStringLiteral("ours"))
        return ui::NewPlatformSound();
#ifdef ZUPPIX_BENCH_RIVALS
    if (name == QStringLiteral("openal"))
        return std::make_unique<OpenAlSound>();
#endif
    return nullptr;
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::ceil(share * values.size())) - 1)];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const char *monitor = std::getenv("ZUPPIX_MONITOR");
    std::unique_ptr<SoundPlayer> player = args.size() >= 3 ? NewPlayer(args[1]) : nullptr;
    if (!player || !monitor) {
        std::fprintf(stderr,
                     "usage: ZUPPIX_MONITOR=SOURCE bench_cue_latency ours|openal "
                     "PROGRAM_DIR [CUES]\n");
        return 2;
    }
    const int cues = args.size() >= 4 ? args[3].toInt() : 50;
    Listener listener(monitor);
    player->Open(args[2]);

    std::vector<double> heard;
    int missed = 0;
    bool first = true;
    QTimer next;
    // Each cue once the last has ended and its output has settled (the duck
    // clip lasts 0.58 s); the first after the clips have had a second to load.
    next.setInterval(1500);
    QObject::connect(&next, &QTimer::timeout, [&] {
        const double ms = listener.Heard();
        if (!std::exchange(first, false))
            (ms >= 0 ? heard.push_back(ms) : void(++missed));
        if (int(heard.size()) + missed >= cues) {
            next.stop();
            QCoreApplication::exit(0);
            return;
        }
        listener.Arm(Clock::now());
        player->Play(Cue::Duck);
    });
    QTimer::singleShot(1000, [&] {
        // The first cue also wakes the output; it is not counted.
        listener.Arm(Clock::now());
        player->Play(Cue::Duck);
        next.start();
    });
    app.exec();
    if (heard.empty()) {
        std::printf("cue to sound, %s: nothing heard\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("cue to sound, %s: median %.1f ms, p99 %.1f ms, worst %.1f ms (%zu cues heard, %d missed)\n",
                qPrintable(args[1]), Percentile(heard, 0.5), Percentile(heard, 0.99), Percentile(heard, 1.0),
                heard.size(), missed);
    return missed > 0 ? 1 : 0;
}
