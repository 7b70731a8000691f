#pragma once

// Random runs in a child process, and the shortening of a failing one, for the random users
// of the tests (Random_Interactions.h, Random_Program_User.h). A run goes in a child so that
// a run that ends the program, or that the sanitizers stop, is reported as a failure like any
// other; the child writes into a temporary file, of which the parent keeps the last lines,
// and the step under way into a page it shares with the parent. A failing run is shortened:
// the steps after the one that failed are dropped, and then every piece whose removal keeps
// the run failing as it did. Header only, without the test framework.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace ov_test {

struct Run_Outcome {
    bool passed = true;
    int status = 0;             // the child's wait status
    std::size_t failed_at = 0;  // the step under way when it failed (the count of steps: at the end)
    std::string output;         // what the child wrote, its last lines
};

// Two runs fail alike when they end with the same status.
inline bool operator==(const Run_Outcome& a, const Run_Outcome& b)
{
    return a.passed == b.passed && a.status == b.status;
}

inline std::string Tail_Of(FILE* file, std::size_t lines)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, read);
    std::size_t at = text.size();
    for (std::size_t seen = 0; at > 0 && seen <= lines;)
        if (text[--at] == '\n')
            ++seen;
    return at == 0 ? text : text.substr(at + 1);
}

// Runs `body(progress)` in a child process, its standard input closed (a fatal error's "press
// return" reads the end of the file); the body returns "" when all went well, else the fault,
// and keeps `*progress` at the index of the step under way. What the child writes is kept,
// not shown: its last `tail_lines` lines when it fails.
template <typename Body>
Run_Outcome Run_Child(Body body, std::size_t tail_lines)
{
    Run_Outcome outcome;
    auto* progress = static_cast<std::size_t*>(
        mmap(nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    FILE* output = std::tmpfile();
    if (progress == MAP_FAILED || !output) {
        outcome.passed = false;
        outcome.output = "** No child run: no shared page or temporary file\n";
        return outcome;
    }
    *progress = 0;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        dup2(fileno(output), STDOUT_FILENO);
        dup2(fileno(output), STDERR_FILENO);
        close(STDIN_FILENO);
        std::string fault = body(static_cast<volatile std::size_t*>(progress));
        if (!fault.empty())
            std::cerr << "** Check failed: " << fault;
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(fault.empty() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        status = -1;
    outcome.status = status;
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.failed_at = *progress;
    if (!outcome.passed)
        outcome.output = Tail_Of(output, tail_lines);
    std::fclose(output);
    munmap(progress, sizeof(std::size_t));
    return outcome;
}

// A shorter list of steps that fails as the run did (`run` runs a list in a child): the steps
// after the failing one dropped, then pieces of every size whose removal keeps the failure,
// while time is left.
template <typename Step, typename Runner>
std::vector<Step> Shortened_Steps(std::vector<Step> steps, const Run_Outcome& failure, Runner run,
                                  std::chrono::seconds budget = std::chrono::seconds(120))
{
    auto deadline = std::chrono::steady_clock::now() + budget;
    if (failure.failed_at < steps.size())
        steps.resize(failure.failed_at + 1);
    for (std::size_t piece = steps.size() / 2; piece >= 1; piece /= 2) {
        for (std::size_t at = 0; at < steps.size() && steps.size() > 1;) {
            if (std::chrono::steady_clock::now() > deadline)
                return steps;
            std::vector<Step> fewer(steps.begin(), steps.begin() + std::ptrdiff_t(at));
            fewer.insert(fewer.end(), steps.begin() + std::ptrdiff_t(std::min(at + piece, steps.size())), steps.end());
            if (run(fewer) == failure)
                steps = std::move(fewer);
            else
                at += piece;
        }
    }
    return steps;
}

}  // namespace ov_test
