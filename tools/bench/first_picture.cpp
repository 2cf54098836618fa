// Loaded before SDL into a program that draws with it, this notes when the program's first picture is shown and how
// much memory it holds then, and then every few seconds the frames shown meanwhile and the memory at its peak, which
// it tells once more as the program ends. It writes "name value" lines to the file named by GRAVESHIFT_PICTURES_REPORT,
// timed from GRAVESHIFT_STARTED (in nanoseconds of the real clock, as `date +%s%N` gives them).
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr double kReportSeconds = 5;

double s_last_report = 0;  ///< 0 until the first picture
long s_frames = 0;

double Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A line of /proc/self/status, in MiB.
double MemoryMiB(const char* key) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kib = 0;
    const std::size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, length) == 0) kib = std::atof(line + length + 1);
    }
    std::fclose(status);
    return kib / 1024;
}

void Report(const char* name, double value) {
    const char* path = std::getenv("GRAVESHIFT_PICTURES_REPORT");
    std::FILE* file = path ? std::fopen(path, "a") : nullptr;
    if (!file) return;
    std::fprintf(file, "%s %.3f\n", name, value);
    std::fclose(file);
}

/// The peak of the last seconds, which no five seconds' report may have caught.
[[gnu::destructor]] void ReportLastPeak() {
    if (s_last_report != 0) Report("peak_rss_mib", MemoryMiB("VmHWM:"));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    const double now = Now();
    if (s_last_report == 0) {
        const char* started = std::getenv("GRAVESHIFT_STARTED");
        if (started) Report("first_picture_s", now - std::atof(started) * 1e-9);
        Report("first_picture_rss_mib", MemoryMiB("VmRSS:"));
        s_last_report = now;
        return;
    }
    ++s_frames;
    if (now - s_last_report < kReportSeconds) return;
    Report("frames_per_second", static_cast<double>(s_frames) / (now - s_last_report));
    Report("peak_rss_mib", MemoryMiB("VmHWM:"));
    s_frames = 0;
    s_last_report = now;
}
