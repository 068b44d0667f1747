// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from their start to the first pixels of their window on an
// X server, and takes their peak memory, the way a user sees start-up: not
// when the toolkit thinks it has shown the window, but when the server has
// content in it. Programs run one after another in rounds, the order turned
// by one each round, and each is compared with the reference program of the
// same round, so that the machine's drift cancels out.
//
// Usage: first_pixels [--runs N] [--warm-up N] [--timeout MS] [--also NAME]... NAME=PROGRAM...
// The first program is the reference; --also prints the ratios to another one
// too. A PROGRAM is a shell command line. Run it on an X server of its own (every
// top-level window created there is taken to belong to the program started),
// for example under xvfb-run.
//
// For each program: a DAMAGE object is put on every top-level window as it is
// created; the time is taken at the first damage report, once the window is
// mapped, after which the area damaged so far is not all one colour (read
// back from the server), so that a window background the server fills in at
// map time does not count. The program is then killed, and its peak resident
// memory read from the kernel's accounting.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

struct Window {
    xcb_window_t id;
    bool overrideRedirect;
    bool mapped = false;
    bool damaged = false;               // the box below holds something
    bool unchecked = false;             // damage came since the box was last read back
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // bounding box of the damage since map
    double lastDamageMs = -1;
};

struct Measurement {
    double firstPixelsMs = -1; // -1: no content before the time-out
    long peakKib = 0;
};

class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) fail("cannot open the X display");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                                 nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        std::free(xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                     connection_, root_, XCB_CW_EVENT_MASK, &events)));
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Measurement measure(const std::string& program, double timeoutMs) {
        std::vector<Window> windows;
        std::vector<xcb_damage_damage_t> damages;
        const double start = nowMs();
        const pid_t child = fork();
        if (child < 0) fail("cannot fork");
        if (child == 0) {
            setpgid(0, 0);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            close(xcb_get_file_descriptor(connection_));
            execl("/bin/sh", "sh", "-c", ("exec " + program).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setpgid(child, child);

        Measurement result;
        int status = 0;
        rusage usage{};
        bool ended = false;
        while (nowMs() - start < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                handle(event, nowMs() - start, windows, damages);
                std::free(event);
            }
            result.firstPixelsMs = firstContentMs(windows);
            if (result.firstPixelsMs >= 0) break;
            if (xcb_connection_has_error(connection_)) fail("lost the X connection");
            // A program that ends before showing anything gives no figures.
            if ((ended = wait4(child, &status, WNOHANG, &usage) == child)) break;
            pollfd wake{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&wake, 1, 5);
        }
        if (!ended) {
            kill(-child, SIGKILL);
            wait4(child, &status, 0, &usage);
        }
        kill(-child, SIGKILL);
        result.peakKib = usage.ru_maxrss;
        for (xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        // Drop what is left of this program's events.
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
        return result;
    }

  private:
    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "first_pixels: %s\n", why);
        std::exit(2);
    }

    void sync() {
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    static Window* find(std::vector<Window>& windows, xcb_window_t id) {
        for (Window& window : windows)
            if (window.id == id) return &window;
        return nullptr;
    }

    void handle(xcb_generic_event_t* event, double elapsedMs, std::vector<Window>& windows,
                std::vector<xcb_damage_damage_t>& damages) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent != root_) return;
            windows.push_back({created->window, created->override_redirect != 0});
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection_);
            damages.push_back(damage);
        } else if (type == XCB_MAP_NOTIFY) {
            if (Window* window = find(windows, reinterpret_cast<xcb_map_notify_event_t*>(event)->window))
                window->mapped = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            if (Window* window = find(windows, reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window))
                window->mapped = false;
        } else if (type == damageEvent_) {
            const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            Window* window = find(windows, damage->drawable);
            if (!window || !window->mapped || window->overrideRedirect) return;
            const int x1 = damage->area.x, y1 = damage->area.y;
            const int x2 = x1 + damage->area.width, y2 = y1 + damage->area.height;
            if (!window->damaged) {
                window->x1 = x1, window->y1 = y1, window->x2 = x2, window->y2 = y2;
                window->damaged = true;
            } else {
                window->x1 = std::min(window->x1, x1), window->y1 = std::min(window->y1, y1);
                window->x2 = std::max(window->x2, x2), window->y2 = std::max(window->y2, y2);
            }
            window->unchecked = true;
            window->lastDamageMs = elapsedMs;
        }
    }

    // The time of the damage after which a window's damaged area, read back,
    // is not all one colour; -1 while no window shows content.
    double firstContentMs(std::vector<Window>& windows) {
        for (Window& window : windows) {
            if (!window.unchecked || !window.mapped) continue;
            window.unchecked = false;
            const int width = window.x2 - window.x1, height = window.y2 - window.y1;
            if (width <= 0 || height <= 0) continue;
            XcbReply<xcb_get_image_reply_t> image(
                xcb_get_image_reply(
                    connection_,
                    xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window.id,
                                  static_cast<int16_t>(window.x1), static_cast<int16_t>(window.y1),
                                  static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u),
                    nullptr),
                &std::free);
            if (!image) continue;
            const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
            const int count = xcb_get_image_data_length(image.get()) / 4;
            for (int i = 1; i < count; ++i)
                if ((pixels[i] & 0xffffff) != (pixels[0] & 0xffffff)) return window.lastDamageMs;
        }
        return -1;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

struct Program {
    std::string name, command;
};

double median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// "median [lowest-highest]"
std::string summary(const std::vector<double>& values, const char* format) {
    if (values.empty()) return "-";
    char text[96];
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const std::string pattern = std::string(format) + " [" + format + "-" + format + "]";
    std::snprintf(text, sizeof text, pattern.c_str(), median(values), *low, *high);
    return text;
}

// One table: every program's figures, and its ratios to `reference` taken
// round by round, over the rounds where both showed content.
void printTable(const std::vector<Program>& programs, const std::vector<std::vector<Measurement>>& rounds,
                std::size_t reference) {
    std::printf("%-18s %-28s %-24s %-24s %s\n", "program", "first pixels, ms", "ratio", "peak memory, MiB",
                "ratio");
    for (std::size_t index = 0; index < programs.size(); ++index) {
        std::vector<double> times, mebibytes, timeRatios, memoryRatios;
        for (const std::vector<Measurement>& round : rounds) {
            const Measurement& mine = round[index];
            const Measurement& theirs = round[reference];
            if (mine.firstPixelsMs < 0) continue;
            times.push_back(mine.firstPixelsMs);
            mebibytes.push_back(mine.peakKib / 1024.0);
            if (theirs.firstPixelsMs <= 0) continue;
            timeRatios.push_back(mine.firstPixelsMs / theirs.firstPixelsMs);
            memoryRatios.push_back(static_cast<double>(mine.peakKib) / static_cast<double>(theirs.peakKib));
        }
        std::printf("%-18s %-28s %-24s %-24s %s\n", programs[index].name.c_str(),
                    summary(times, "%.2f").c_str(), summary(timeRatios, "%.3f").c_str(),
                    summary(mebibytes, "%.2f").c_str(), summary(memoryRatios, "%.3f").c_str());
    }
}

[[noreturn]] void usage() {
    std::fputs(
        "usage: first_pixels [--runs N] [--warm-up N] [--timeout MS] [--also NAME]... NAME=PROGRAM...\n",
        stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 40, warmUp = 2, timeoutMs = 20000;
    std::vector<Program> programs;
    std::vector<std::string> also;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--also" && i + 1 < argc) {
            also.emplace_back(argv[++i]);
            continue;
        }
        int* option = argument == "--runs"      ? &runs
                      : argument == "--warm-up" ? &warmUp
                      : argument == "--timeout" ? &timeoutMs
                                                : nullptr;
        if (option) {
            if (i + 1 >= argc || (*option = std::atoi(argv[++i])) < 0) usage();
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos && equals > 0) {
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            usage();
        }
    }
    if (programs.empty() || runs < 1) usage();
    std::vector<std::size_t> references{0};
    for (const std::string& name : also) {
        const auto found =
            std::find_if(programs.begin(), programs.end(), [&](const Program& p) { return p.name == name; });
        if (found == programs.end()) usage();
        references.push_back(static_cast<std::size_t>(found - programs.begin()));
    }

    Display display;
    const std::size_t count = programs.size();
    std::vector<std::vector<Measurement>> rounds;
    for (int round = 0; round < warmUp + runs; ++round) {
        std::vector<Measurement> measured(count);
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t index = (turn + static_cast<std::size_t>(round)) % count;
            measured[index] = display.measure(programs[index].command, timeoutMs);
            if (measured[index].firstPixelsMs < 0)
                std::fprintf(stderr, "first_pixels: %s showed nothing in round %d\n",
                             programs[index].name.c_str(), round + 1);
        }
        if (round >= warmUp) rounds.push_back(std::move(measured));
    }

    for (std::size_t reference : references) {
        std::printf(
            "%s%d rounds after %d to warm up, ratios to %s paired by round; median [lowest-highest]\n",
            reference == references.front() ? "" : "\n", runs, warmUp, programs[reference].name.c_str());
        printTable(programs, rounds, reference);
    }
    return 0;
}
