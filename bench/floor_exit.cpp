// The console path's floor: a program that does nothing, linked as zol is, with no dynamic
// loader; what is left is the kernel's exec and the C library's start.
int main() { return 0; }
