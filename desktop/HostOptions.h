// The desktop host's command line, and where its files are.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    std::string home;    // HOST:PORT of a real home server; empty for the sandbox
    std::string assets;  // a folder searched before the project's own assets
    std::string data;    // settings folder
    int width = 960, height = 640;
    std::string account;  // a local account name
    bool demo = false;
};

// Reads the command line. On `--help` prints the help and returns an exit code of 0 in `exit`;
// on a bad option prints one line and returns a non-zero one.
std::optional<HostOptions> parseOptions(int argc, char** argv, int& exit);

// The folders searched for files: `--assets` first, then the project's `assets/` (from
// WUXIA_ASSETS, or found by walking up from the executable).
std::vector<std::string> assetRoots(const HostOptions& options);

// `--data`, or the wuxia folder under XDG_DATA_HOME (or ~/.local/share), created if missing.
std::optional<std::string> dataFolder(const HostOptions& options);

}  // namespace host
