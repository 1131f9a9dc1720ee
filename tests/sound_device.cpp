// The SDL device comes and goes: it closes while nothing plays and opens again for the next sound,
// and a device that goes away (a sound server stopped, a headset unplugged) costs one line on
// standard error while play goes on silently with the same timing, until the device is back.

#include "platform/SdlAudioOutput.h"
#include "sound_support.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace kk::test;
using Ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Takes an SdlAudioOutput through idle closing, device loss and recovery, and measures the real
// time its sounds take. The tests set SDL_AUDIODRIVER before open(), start sounds made by
// pattern(), block in waitUntilEnded() and compare the elapsed milliseconds with the sound's
// length. The loss is either simulated inside the output or made real by killing a pulseaudio
// process. Standard error is captured before the loss and read after the recovery, so its newline
// count covers both. Polling with a deadline covers changes made by another thread or process.
long long msSince(SteadyClock::time_point t) {
    return std::chrono::duration_cast<Ms>(SteadyClock::now() - t).count();
}

// Waits up to ms for a condition that another thread makes true.
template <class F> bool eventually(F condition, int ms) {
    const auto until = SteadyClock::now() + Ms(ms);
    // The condition is tested before the deadline, so one that already holds succeeds even with ms
    // at 0, and one that comes true during the last sleep still counts.
    while (!condition()) {
        if (SteadyClock::now() > until) return false;
        std::this_thread::sleep_for(Ms(5));
    }
    return true;
}

// Counts newlines, so text after the last newline is not a line: "a\nb" gives 1.
std::size_t lines(const std::string& s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

TEST(SdlDevice, ClosesWhileIdleAndOpensForTheNextSound) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    // The 100 ms must leave the device open at the first check after the wait, yet let it close
    // within the 1000 ms poll.
    auto output = kk::SdlAudioOutput::open(error, Ms(100));
    ASSERT_TRUE(output) << error;
    output->start(soundOf(pattern(60)));
    output->waitUntilEnded();
    EXPECT_TRUE(output->deviceOpen()) << "open right after a sound";
    EXPECT_TRUE(eventually([&] { return !output->deviceOpen(); }, 1000)) << "closed while idle";

    const auto t0 = SteadyClock::now();
    output->start(soundOf(pattern(200)));
    // Checked without polling: the device has to be open by the time start() returns.
    EXPECT_TRUE(output->deviceOpen());
    EXPECT_TRUE(output->isPlaying());
    // How soon is a benchmark's figure (bench/run.sh); here only that the samples get there.
    EXPECT_TRUE(
        eventually([&] { return output->firstSamplesCopiedAt() != SteadyClock::time_point{}; }, 1000));
    output->waitUntilEnded();
    EXPECT_GE(msSince(t0), 200);
}

TEST(SdlDevice, ALostDeviceIsSaidOnceKeepsTheTimingAndComesBack) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto output = kk::SdlAudioOutput::open(error);
    ASSERT_TRUE(output) << error;
    // Capture begins after open(), so output from opening does not enter the count.
    testing::internal::CaptureStderr();
    const auto t0 = SteadyClock::now();
    // 400 ms is 17640 samples at 44100 Hz. The loss comes about 100 ms in, which leaves some 300
    // ms to be timed without a device.
    output->start(soundOf(pattern(400)));
    std::this_thread::sleep_for(Ms(100));
    output->simulateDeviceLoss();
    output->waitUntilEnded();
    const long long waited = msSince(t0);
    EXPECT_GE(waited, 400) << "the sound's time is kept without a device";
    EXPECT_LE(waited, 400 + 100);
    // This sound lies inside the captured stretch too, so a message about the device's return
    // would break the count of one.
    output->start(soundOf(pattern(50)));
    output->waitUntilEnded();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1u) << said;
    EXPECT_NE(said.find("sound device lost"), std::string::npos) << said;
    EXPECT_TRUE(output->deviceOpen()) << "the next sound opens the device again";
}

// A real sound server, started and stopped by the test.
class PulseServer {
  public:
    explicit PulseServer(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~PulseServer() { stop(); }
    // A copy would hold the same pid, and both destructors would kill and reap it.
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Returns true once the socket exists. After a timeout it returns false with pid_ still set,
    // so stop() or the destructor ends the process. Call stop() before starting again, because
    // pid_ is overwritten.
    bool start() {
        const std::string runtime = "XDG_RUNTIME_DIR=" + dir_.string();
        std::vector<std::string> args = {"pulseaudio",
                                         "-n",
                                         "--daemonize=no",
                                         "--exit-idle-time=-1",
                                         "--use-pid-file=no",
                                         "-L",
                                         "module-null-sink",
                                         "-L",
                                         "module-native-protocol-unix",
                                         "--log-target=stderr",
                                         "--log-level=0"};
        // The spawn call wants a null-terminated array of char*. These pointers lead into the
        // strings of args, which must stay unchanged until the call returns.
        std::vector<char*> argv;
        argv.reserve(args.size());
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // This is the child's whole environment; the caller's own variables are not inherited.
        std::vector<std::string> envs = {runtime, "HOME=" + dir_.string()};
        std::vector<char*> envp;
        envp.reserve(envs.size());
        for (auto& e : envs)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        // Its own complaints go nowhere: the test counts the lines the game writes.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "pulseaudio", &quiet, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&quiet);
        // posix_spawnp returns an error number, not -1, and pid_ is then unspecified. Resetting it
        // keeps stop() from signalling some other process.
        if (spawned != 0) {
            pid_ = -1;
            return false;
        }
        // Up when its socket is there.
        return eventually([&] { return std::filesystem::exists(socket()); }, 5000);
    }
    void stop() {
        // Also a guard for kill(): pid 0 would signal the whole process group, and -1 every
        // process it may reach.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        // A killed server cannot remove its own socket. A leftover would make the next start()
        // report success before the new server listens. The error_code form does not throw on a
        // failed removal, which matters in the destructor.
        std::error_code ec;
        std::filesystem::remove(socket(), ec);
    }
    [[nodiscard]] std::filesystem::path socket() const { return dir_ / "pulse" / "native"; }

  private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
};

bool havePulseaudio() {
    return std::system("command -v pulseaudio >/dev/null 2>&1") == 0;
}

TEST(SdlDevice, ASoundServerStoppedAndStartedAgain) {
    if (!havePulseaudio()) GTEST_SKIP() << "pulseaudio is not installed";
    const TempWorkDir work;
    // Declared after work and before output, so the output goes first, then the server, then the
    // directory that holds its socket.
    PulseServer server(work.root());
    ASSERT_TRUE(server.start());
    ScopedEnv driver("SDL_AUDIODRIVER", "pulseaudio");
    ScopedEnv where("PULSE_SERVER", "unix:" + server.socket().string());
    std::string error;
    auto output = kk::SdlAudioOutput::open(error);
    ASSERT_TRUE(output) << error;

    testing::internal::CaptureStderr();
    const auto t0 = SteadyClock::now();
    output->start(soundOf(pattern(600)));
    std::this_thread::sleep_for(Ms(150));
    server.stop();
    output->waitUntilEnded();
    const long long waited = msSince(t0);
    EXPECT_GE(waited, 600) << "the sound's time is kept without the server";
    EXPECT_LE(waited, 600 + 500);
    output->start(soundOf(pattern(100))); // no server: silent, same timing, nothing more said
    output->waitUntilEnded();
    EXPECT_FALSE(output->deviceOpen());

    // The socket path is the same as before, so PULSE_SERVER still points to the new server.
    ASSERT_TRUE(server.start());
    output->start(soundOf(pattern(100)));
    EXPECT_TRUE(output->deviceOpen()) << "the device is back for the next sound";
    EXPECT_TRUE(eventually([&] { return output->firstSamplesCopiedAt() != SteadyClock::time_point{}; }, 1000))
        << "the sound reaches the server again";
    output->waitUntilEnded();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(said), 1u) << said;
}

} // namespace
