// Placeholder translation unit so the library links until the shell lands.
namespace wuxia {
int libraryVersion() {
    return 1;
}
}  // namespace wuxia
