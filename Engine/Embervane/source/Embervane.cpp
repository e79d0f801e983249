// Library identity; the effect classes live beside this file.
namespace Embervane {
const char* LibraryName() { return "Embervane"; }
}
