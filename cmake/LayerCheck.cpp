// Linked with the whole of one layer of the core and the layers below it (cmake/CoreLayers.cmake):
// it builds only when that layer uses nothing above it.
int main() { return 0; }
