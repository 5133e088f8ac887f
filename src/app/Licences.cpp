#include "app/Licences.h"

namespace skirmbox {
// Defined by the sources cmake/Licences.cmake generates.
std::string_view gameLicence();
std::string_view libraryLicences();
} // namespace skirmbox

namespace skirmbox::app {

std::string_view gameLicenceText() { return gameLicence(); }
std::string_view libraryLicenceText() { return libraryLicences(); }

} // namespace skirmbox::app
