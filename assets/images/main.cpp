// Writes every picture of the default asset set into the images folder given
// on the command line.
#include <cstdio>
#include <string>

#include "assets/images/picture_writer.h"
#include "assets/images/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <images folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    int written = 0;
    for (const art::PictureSpec& spec : art::AllPictures()) {
        cairo_surface_t* sheet = art::PaintSheet(spec);
        std::string error;
        const bool ok = art::WritePicture(spec, sheet, folder, &error);
        cairo_surface_destroy(sheet);
        if (!ok) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        written += int(spec.Files().size());
    }
    std::printf("%d pictures written to %s\n", written, folder.c_str());
    return 0;
}
