// Stand-ins for the window system in the career readers' fuzz targets: no
// picture exists and no dialog is shown, so the targets need no SDL.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/Fault.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Picture.h"

namespace forms {
Picture Picture::load(const std::filesystem::path& path) {
  throw Fault(fault::FileNotFound, path.string());
}
void Picture::save(const std::filesystem::path&) const {}
int MsgBox(std::string_view, int, std::string_view) { return answer::Ok; }
}  // namespace forms

// Guards in the targets always bring their own handling.
void handleFault(const Fault&) { std::abort(); }
