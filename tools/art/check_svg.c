/*
 * Loads every SVG under a folder the way the game does (SDL2_image's
 * IMG_LoadSizedSVG_RW, i.e. nanosvg), refuses files that break the art
 * rules or rasterise empty, and writes a contact sheet PNG to look at.
 *
 *   check_svg DIR SIZE SHEET.png [COLUMNS]
 *
 * Exit status 0 when every file passed, 1 otherwise, 2 on usage errors.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <ctype.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

/* A growing array that owns its strings; main frees each item and then the array. */
typedef struct {
    char **items;
    size_t count;
    size_t capacity;
} PathList;

/* Stores a copy, so the caller may reuse its buffer, as collect_svgs does with its local path.
   Capacity goes 0, 64, 128 and so on. */
static void path_list_add(PathList *list, const char *path)
{
    if (list->count == list->capacity) {
        list->capacity = list->capacity ? list->capacity * 2 : 64;
        list->items = realloc(list->items, list->capacity * sizeof *list->items);
        if (!list->items) {
            fprintf(stderr, "out of memory\n");
            exit(2);
        }
    }
    list->items[list->count++] = strdup(path);
}

/* The length test comes first, so the pointer never falls before the start of text. For "a.svg"
   and ".svg" the comparison starts at offset 1. Case matters. */
static int ends_with(const char *text, const char *suffix)
{
    size_t a = strlen(text), b = strlen(suffix);
    return a >= b && strcmp(text + a - b, suffix) == 0;
}

/* Walks the tree depth first and appends in readdir's order, which is unspecified; main sorts
   afterwards. A folder that cannot be opened, at any depth, ends the program with status 2. */
static void collect_svgs(const char *dir, PathList *out)
{
    DIR *d = opendir(dir);
    if (!d) {
        fprintf(stderr, "%s: cannot open folder\n", dir);
        exit(2);
    }
    struct dirent *entry;
    while ((entry = readdir(d)) != NULL) {
        /* Besides hidden files this skips "." and "..", which would otherwise recurse without end. */
        if (entry->d_name[0] == '.')
            continue;
        char path[4096];
        snprintf(path, sizeof path, "%s/%s", dir, entry->d_name);
        struct stat st;
        if (stat(path, &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            collect_svgs(path, out);
        else if (ends_with(entry->d_name, ".svg"))
            path_list_add(out, path);
    }
    closedir(d);
}

/* qsort passes pointers to the elements, which are themselves char pointers, hence the extra
   dereference. */
static int compare_paths(const void *a, const void *b)
{
    return strcmp(*(char *const *)a, *(char *const *)b);
}

/* Returns a buffer the caller frees, or NULL when the file cannot be opened, is over 64 MiB or
   reads short. *size is set only on success. */
static char *read_file(const char *path, size_t *size)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return NULL;
    fseek(f, 0, SEEK_END);
    long length = ftell(f);
    fseek(f, 0, SEEK_SET);
    if (length < 0 || length > (64L << 20)) {
        fclose(f);
        return NULL;
    }
    char *data = malloc((size_t)length + 1);
    if (data && fread(data, 1, (size_t)length, f) != (size_t)length) {
        free(data);
        data = NULL;
    }
    fclose(f);
    if (data) {
        /* The extra byte ends the text for the strstr and strchr searches in the checks. */
        data[length] = '\0';
        *size = (size_t)length;
    }
    return data;
}

/* Counts from 1 by the newlines before at, which must point into text. */
static int line_of(const char *text, const char *at)
{
    int line = 1;
    for (const char *p = text; p < at; ++p)
        line += *p == '\n';
    return line;
}

/* Things nanosvg ignores or gets wrong; the picture would differ in game. */
static const char *const forbidden[] = {
    "<text", "<tspan", "<filter", "<mask", "<clipPath", "<style", "<use",
    "<image", "<pattern", "<symbol", "<foreignObject", "style=", "class=",
};

/* The value is a slice of the file's text with no terminator of its own, so length bounds each
   test. "#1a2b3c" passes, while "#fff" is refused for its length and "red" for both length and
   first character. */
static int colour_value_ok(const char *value, size_t length)
{
    if (length == 4 && strncmp(value, "none", 4) == 0)
        return 1;
    if (length > 5 && strncmp(value, "url(#", 5) == 0)
        return 1;
    if (length != 7 || value[0] != '#')
        return 0;
    for (size_t i = 1; i < 7; ++i)
        if (!isxdigit((unsigned char)value[i]))
            return 0;
    return 1;
}

/* Only #rrggbb, none and url(#id) survive nanosvg's colour parser as meant. */
static int check_colours(const char *path, const char *text)
{
    /* The leading space keeps a match from starting inside a longer name such as data-fill, and
       the =" keeps fill-opacity out. */
    static const char *const attributes[] = {" fill=\"", " stroke=\"", " stop-color=\""};
    int problems = 0;
    for (size_t a = 0; a < sizeof attributes / sizeof *attributes; ++a) {
        const char *p = text;
        while ((p = strstr(p, attributes[a])) != NULL) {
            const char *value = p + strlen(attributes[a]);
            const char *end = strchr(value, '"');
            if (!end)
                break;
            if (!colour_value_ok(value, (size_t)(end - value))) {
                fprintf(stderr, "%s:%d: colour \"%.*s\" is not #rrggbb\n", path,
                        line_of(text, p), (int)(end - value), value);
                ++problems;
            }
            /* Resuming at the closing quote moves the search past this value, so the loop always
               advances. */
            p = end;
        }
    }
    return problems;
}

/* Returns the number of problems, printing each. A forbidden item is reported once, at its first
   place, however often it occurs. */
static int check_source(const char *path, const char *text)
{
    int problems = 0;
    for (size_t i = 0; i < sizeof forbidden / sizeof *forbidden; ++i) {
        const char *at = strstr(text, forbidden[i]);
        if (at) {
            fprintf(stderr, "%s:%d: uses %s\n", path, line_of(text, at), forbidden[i]);
            ++problems;
        }
    }
    const char *root = strstr(text, "<svg");
    /* The first '>' after "<svg" ends the opening tag and bounds the attribute search below. */
    const char *root_end = root ? strchr(root, '>') : NULL;
    if (!root_end) {
        fprintf(stderr, "%s: no <svg> element\n", path);
        return problems + 1;
    }
    static const char *const required[] = {" width=\"", " height=\"", " viewBox=\""};
    for (size_t i = 0; i < sizeof required / sizeof *required; ++i) {
        const char *at = strstr(root, required[i]);
        /* A match beyond root_end belongs to a child, such as the width of a <rect>, and does not
           count for the root. */
        if (!at || at > root_end) {
            /* The precision drops the closing =" from the name: " width=\"" has 8 characters and 6
               are printed, the leading space parting it from "lacks". */
            fprintf(stderr, "%s:%d: <svg> lacks%.*s\n", path, line_of(text, root),
                    (int)strlen(required[i]) - 2, required[i]);
            ++problems;
        }
    }
    return problems + check_colours(path, text);
}

/* Any alpha above zero counts as visible. Converting to ARGB8888 first puts alpha in the top eight
   bits whatever format the loader returned. */
static int has_visible_pixel(SDL_Surface *surface)
{
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return 0;
    int visible = 0;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && !visible; ++y) {
        /* Rows are stepped by pitch in bytes, since a row may be padded beyond its w pixels. */
        const Uint32 *row = (const Uint32 *)((const Uint8 *)argb->pixels + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if (row[x] >> 24) {
                visible = 1;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return visible;
}

int main(int argc, char **argv)
{
    if (argc < 4 || argc > 5) {
        fprintf(stderr, "usage: %s DIR SIZE SHEET.png [COLUMNS]\n", argv[0]);
        return 2;
    }
    const char *dir = argv[1];
    int size = atoi(argv[2]);
    const char *sheet_path = argv[3];
    /* atoi gives 0 for text that is no number, so this range refuses that too. */
    if (size < 8 || size > 2048) {
        fprintf(stderr, "SIZE must be between 8 and 2048\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IOLBF, 0); /* keep results and errors in order */
    /* No subsystem is started, so the tool runs without a display. */
    if (SDL_Init(0) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 2;
    }

    PathList files = {0};
    collect_svgs(dir, &files);
    if (files.count == 0) {
        fprintf(stderr, "%s: no .svg files\n", dir);
        return 1;
    }
    /* Sorted so that the same set of files gets the same numbers and sheet cells on every run. */
    qsort(files.items, files.count, sizeof *files.items, compare_paths);

    int columns = argc == 5 ? atoi(argv[4]) : 0;
    /* With no usable COLUMNS, take the smallest square grid that holds all files: 10 files give 4
       columns, and the rounded-up division below gives 3 rows. */
    if (columns <= 0) {
        columns = 1;
        while ((size_t)(columns * columns) < files.count)
            ++columns;
    }
    int rows = (int)((files.count + (size_t)columns - 1) / (size_t)columns);
    /* A margin on each side of a picture: SIZE 128 gives a pad of 12 and a cell of 152. */
    const int pad = size / 16 + 4;
    const int cell = size + 2 * pad;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) {
        fprintf(stderr, "cannot make a %dx%d sheet: %s\n", columns * cell, rows * cell,
                SDL_GetError());
        return 2;
    }
    /* Mid grey lets both light and dark art stand out, and the cell of a file that did not load
       stays plain. */
    SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 0x80, 0x80, 0x80));

    int failures = 0;
    for (size_t i = 0; i < files.count; ++i) {
        const char *path = files.items[i];
        size_t length = 0;
        char *text = read_file(path, &length);
        if (!text) {
            fprintf(stderr, "%s: cannot read\n", path);
            ++failures;
            continue;
        }
        /* A source problem does not stop the rasterising, so one run reports both kinds and the
           sheet still shows the picture. */
        int problems = check_source(path, text);

        /* SDL reads straight from text without copying it, so text is freed only at the end of the
           loop body. */
        SDL_RWops *rw = SDL_RWFromConstMem(text, (int)length);
        SDL_Surface *image = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : NULL;
        if (rw)
            SDL_RWclose(rw);
        if (!image) {
            fprintf(stderr, "%s: does not load: %s\n", path, IMG_GetError());
            ++problems;
        } else if (!has_visible_pixel(image)) {
            fprintf(stderr, "%s: rasterises empty\n", path);
            ++problems;
        }

        int col = (int)(i % (size_t)columns), row = (int)(i / (size_t)columns);
        printf("%3zu r%d c%d %s %dx%d%s\n", i, row, col, path, image ? image->w : 0,
               image ? image->h : 0, problems ? "  FAILED" : "");
        if (image) {
            /* The loader keeps the picture's proportions, so one side may be under size. The
               offsets centre it: a 128x64 image at SIZE 128 sits 32 pixels below the pad. */
            SDL_Rect target = {col * cell + pad + (size - image->w) / 2,
                               row * cell + pad + (size - image->h) / 2, image->w, image->h};
            /* Blending lets the grey show through transparent parts. */
            SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(image, NULL, sheet, &target);
            SDL_FreeSurface(image);
        }
        /* Counts files, not problems: a file with three problems adds one. */
        failures += problems != 0;
        free(text);
    }

    /* A sheet that cannot be written fails the run even when every SVG passed. */
    if (IMG_SavePNG(sheet, sheet_path) != 0) {
        fprintf(stderr, "%s: cannot write: %s\n", sheet_path, IMG_GetError());
        failures++;
    }
    SDL_FreeSurface(sheet);
    for (size_t i = 0; i < files.count; ++i)
        free(files.items[i]);
    free(files.items);
    SDL_Quit();

    printf("%zu files, %d failed\n", files.count, failures);
    return failures ? 1 : 0;
}
