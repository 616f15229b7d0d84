// first-numbers: the game's program.
#include "app/App.h"

int main(int argc, char** argv) { return fn::runApp(argc, argv); }
