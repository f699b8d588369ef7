// Only linked: the executable exists to show that a library, taken whole,
// needs nothing but the libraries it declares.
int main() { return 0; }
