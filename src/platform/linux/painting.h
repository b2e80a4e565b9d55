#pragma once
// How the web views paint. WebKit paints pages with Skia on the GPU by default. Without a GPU
// (no DRM render node: a virtual machine, a remote or headless display) that "GPU" is Mesa's
// software rasteriser, and painting through it cost this pet's window about a quarter more
// CPU per frame and some 50 MB more memory than Skia's own CPU painter, which draws the same
// picture. A machine with a GPU keeps WebKit's choice.
#include <filesystem>

namespace mimble::gtk {

// True when `dri_dir` holds a DRM render node (a file named renderD<n>).
bool has_render_node(const std::filesystem::path& dri_dir);

// Before the first web view exists: paint on the CPU when there is no GPU, unless the user
// has already told WebKit which way to paint.
void choose_painting();

}  // namespace mimble::gtk
