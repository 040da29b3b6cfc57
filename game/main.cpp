// The ringfall command. Filled in as the game grows.
int main() { return 0; }
