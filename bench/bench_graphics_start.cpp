// bench-links: orvane_graphics
// The toolkit's start: the time from the start of a process to the end of Ov_Initialize,
// with every static initializer and registration on the way (the headless display). The
// toolkit starts once per process, so each iteration starts this program again as a child
// that runs only Child_Start_And_Report: it starts the toolkit, writes one byte to the pipe
// named in ORVANE_BENCH_START_PIPE and leaves at once. The time runs from the spawn to that
// byte.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <windows.h>
#include <winapi_testing.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/Ov_Initialize.h"

extern char** environ;

namespace {

constexpr const char* Pipe_Variable = "ORVANE_BENCH_START_PIPE";

void Child_Start_And_Report(benchmark::State& state)
{
    Winapi_Use_Headless_Back_End();
    Ov_Initialize();
    int pipe_end = std::atoi(std::getenv(Pipe_Variable));
    char started = 's';
    if (write(pipe_end, &started, 1) != 1)
        std::_Exit(2);
    std::_Exit(0);
    for (auto _ : state) {
    }
}

// The child's benchmark exists only in the child.
[[maybe_unused]] const bool child_registered =
    std::getenv(Pipe_Variable) && benchmark::RegisterBenchmark("Child_Start_And_Report", Child_Start_And_Report);

// Starts the child and gives the seconds until it reported; -1 when it did not.
double Seconds_To_Start()
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return -1;
    std::string variable = std::string(Pipe_Variable) + "=" + std::to_string(pipe_ends[1]);
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe", filter = "--benchmark_filter=^Child_Start_And_Report$";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    close(pipe_ends[1]);
    char started = 0;
    bool reported = spawned == 0 && read(pipe_ends[0], &started, 1) == 1;
    auto end = std::chrono::steady_clock::now();

    close(pipe_ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0)
        waitpid(child, nullptr, 0);
    return reported ? std::chrono::duration<double>(end - start).count() : -1;
}

void Process_Start_To_End_Of_Initialize(benchmark::State& state)
{
    for (auto _ : state) {
        double seconds = Seconds_To_Start();
        if (seconds < 0) {
            state.SkipWithError("the child did not start the toolkit");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(Process_Start_To_End_Of_Initialize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
