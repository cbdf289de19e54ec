// Benchmark helper: runs a command RUNS times, its output thrown away, and
// prints the best and the median wall time from start to its end. Timed
// from here rather than by the shell, whose own programs and pipes would
// add more than the command takes.
//   command_time RUNS PROGRAM [ARGUMENT]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: command_time RUNS PROGRAM [ARGUMENT]...\n");
    return 2;
  }
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[2], &quiet, nullptr, argv + 2, environ);
    if (started != 0) {
      std::fprintf(stderr, "command_time: cannot run %s: %s\n", argv[2], std::strerror(started));
      return 1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) {
        std::perror("command_time: waitpid");
        return 1;
      }
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "command_time: %s failed (status %d)\n", argv[2], status);
      return 1;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::sort(times.begin(), times.end());
  std::printf("best %.2f ms, median %.2f ms\n", times.front(), times[times.size() / 2]);
  return 0;
}
