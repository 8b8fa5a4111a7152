/*
 * Turns each wanted description into one job per layout, runs the jobs on a pool of threads, and
 * puts the resulting files from the cache into the output folder. A job that fails leaves a fault
 * and does not stop the others. The workers share the sets of installed files and faults under a
 * mutex; run() touches them without it only before the workers start and after they are joined.
 */
#include "tools/assets/Builder.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "BuilderVersion.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/Owned.h"
#include "tools/assets/reading/Catalogue.h"
#include "tools/assets/writing/Workshop.h"

using namespace engine;
namespace fs = std::filesystem;

namespace art {
namespace {

/// Both white and dark pictures show against it.
constexpr Pixel kPreviewBackdrop{158, 170, 178, 255};

std::string digestOf(const std::string& text) {
    return Owned<gchar, g_free>(g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text))).get();
}

// A missing target makes equivalent() report an error and return false, so the work goes on. The
// old file is removed first because a hard link cannot replace a file, and because writing into an
// old link would change the cache too. The copy serves where links fail, as between two file
// systems.
void install(const fs::path& cached, const fs::path& target) {
    std::error_code error;
    if (fs::equivalent(cached, target, error)) return;
    fs::create_directories(target.parent_path());
    fs::remove(target);
    fs::create_hard_link(cached, target, error);
    if (error) fs::copy_file(cached, target);
}

}  // namespace

std::set<std::string> Builder::run() {
    const Catalogue catalogue(m_options.sources);
    m_faults.insert(catalogue.getFaults().begin(), catalogue.getFaults().end());

    std::vector<std::pair<Element, Layout>> jobs;
    for (const Element description : catalogue.getDescriptions().children())
        if (isWanted(description))
            for (const Layout& layout : Workshop::layoutsFor(description)) jobs.emplace_back(description, layout);

    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the floor of one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            // The atomic counter gives each index to one worker. With 3 jobs and 8 workers, five
            // workers draw 3 or more and stop at once.
            for (std::size_t job = next++; job < jobs.size(); job = next++) build(jobs[job].first, jobs[job].second);
        });
    // Destroying the threads joins them, so the faults and the installed names are complete below.
    workers.clear();

    // A partial or faulty run has not installed everything, and would take the rest for stale
    // files.
    if (m_options.only.empty() && m_faults.empty()) removeWhatIsNoLongerMade();
    return m_faults;
}

bool Builder::isWanted(Element description) const {
    const auto isInName = [name = textOf(description, "name")](const auto& part) {
        return name.find(part) != name.npos;
    };
    return m_options.only.empty() || std::any_of(m_options.only.begin(), m_options.only.end(), isInName);
}

void Builder::build(Element description, const Layout& layout) {
    try {
        // Painting stays outside the lock, so only the installing is done one at a time.
        const fs::path folder = fetchOrMake(description, layout);
        for (const fs::path& file : filesUnder(folder)) {
            if (!m_options.preview.empty() && layout.height == kEveryLayout.height) savePreview(file);
            const fs::path name = file.lexically_relative(folder);
            const std::scoped_lock lock(m_mutex);
            // The name is claimed before the file is installed, so a second maker gets a fault and
            // the first file stays.
            if (!m_installed.insert(name).second) throw ArtError(name.string() + " is made twice");
            install(file, m_options.out / name);
        }
    } catch (const std::exception& error) {
        const std::scoped_lock lock(m_mutex);
        m_faults.insert(textOf(description, "name") + ": " + error.what());
    }
}

fs::path Builder::fetchOrMake(Element description, const Layout& layout) const {
    // The recipe names the cache folder, so whatever changes the files has to be part of it. A
    // change to how art is drawn needs a new kBuilderVersion, or old folders will still be found.
    std::string recipe = std::string(kBuilderVersion) + layout.folder + serialise(description);
    for (const std::uint32_t part : m_options.key) recipe += " " + std::to_string(part);
    const fs::path folder = m_options.cache / digestOf(recipe);
    if (fs::exists(folder)) return folder;

    // The folder appears whole or not at all. If another build got there first, its files are the same.
    const fs::path draft = folder.string() + "." + std::to_string(getpid());
    Workshop(description, layout, draft, m_options.key).make();
    std::error_code ignored;
    // Renaming onto a folder that already has files fails, and the draft is then deleted. After a
    // successful rename there is no draft left to delete.
    fs::rename(draft, folder, ignored);
    fs::remove_all(draft);
    return folder;
}

void Builder::savePreview(const fs::path& texture) const {
    const std::string bytes = contentsOf(texture);
    // Files that do not decode as images are passed over without a fault.
    const auto image = texture.extension() == ".ccz" ? decodeTextureFile(bytes, m_options.key) : Image::decode(bytes);
    if (!image) return;
    Image preview(image->width, image->height, kPreviewBackdrop);
    preview.drawOver(*image, 0, 0);
    fs::create_directories(m_options.preview);
    preview.save(m_options.preview / texture.stem().replace_extension(".png"));
}

void Builder::removeWhatIsNoLongerMade() const {
    const fs::path list = m_options.out / ".art-files";
    // The old list is read into memory whole before the stream below truncates the same file.
    std::istringstream before(contentsOf(list));
    for (std::string name; std::getline(before, name);)
        if (!m_installed.contains(name)) fs::remove(m_options.out / name);
    std::ofstream now(list);
    for (const std::string& name : m_installed) now << name << '\n';
}

}  // namespace art
