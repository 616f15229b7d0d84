/* Rasterises one SVG at a square size the way the game does (SDL2_image) and writes it as PNG:
   svg_to_png IN.svg SIZE OUT.png. The desktop icons are made this way at build time. */
#include <SDL.h>
#include <SDL_image.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: svg_to_png IN.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = atoi(argv[2]);
    if (size < 1 || size > 4096) {
        fprintf(stderr, "svg_to_png: SIZE must be 1..4096\n");
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, size, size) : NULL;
    if (in) SDL_RWclose(in);
    if (!s) {
        fprintf(stderr, "svg_to_png: %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const int ok = IMG_SavePNG(s, argv[3]) == 0;
    if (!ok) fprintf(stderr, "svg_to_png: %s: %s\n", argv[3], SDL_GetError());
    SDL_FreeSurface(s);
    return ok ? 0 : 1;
}
