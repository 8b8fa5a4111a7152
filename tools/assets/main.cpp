/*
 * Fills the build options with defaults, lets the command line override them, runs one build and
 * prints its faults to stderr. The exit code is 1 if there was any fault, so a calling build step
 * stops.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "BuildSettings.h"
#include "tools/assets/Builder.h"

int main(int argc, char** argv) {
    // The link leads to the running program, so the output and cache defaults lie beside it
    // wherever it is started. The sources default is relative to the current folder instead.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    art::BuildOptions options{.sources = "assets", .out = buildFolder / "assets", .cache = buildFolder / "art-cache"};
    if (kGameTextureEncrptionEnable)
        options.key = {kGameTexturePvrSecretKey1, kGameTexturePvrSecretKey2, kGameTexturePvrSecretKey3,
                       kGameTexturePvrSecretKey4};

    CLI::App app("Draws Lumentide's pictures, fonts, animations and texts from their sources.");
    app.add_option("--sources", options.sources, "The folder of the sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The folder of the built assets");
    // The environment variable counts only when the option is not on the command line.
    app.add_option("--cache", options.cache, "Where finished work is kept")->envname("LUMENTIDE_ASSET_CACHE");
    app.add_option("--preview", options.preview, "Also save each texture in this folder as a PNG");
    app.add_option("names", options.only, "Build only what has one of these in its name");
    // Returns from main by itself on --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    const auto faults = art::Builder(options).run();
    for (const std::string& fault : faults) std::fprintf(stderr, "error: %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
