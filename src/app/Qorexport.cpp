// Start of the window program. The main window is not built yet; this only lets the
// project configure and link until it is.
int main() {
    return 0;
}
