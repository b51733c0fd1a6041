// Keeps the sandbox library non-empty until its server lands.
namespace sandbox {
int version() {
    return 1;
}
}  // namespace sandbox
