#pragma once
// Paints a picture from its spec and writes its file (or tile files).
#include <cairo.h>

#include <string>

#include "assets/images/pictures.h"

namespace art {

// The whole sheet of a picture, every frame painted; the caller destroys it.
cairo_surface_t* PaintSheet(const PictureSpec& spec);

// Writes the sheet (cut into its tile files when tiled) into the folder.
// False with a message on failure.
bool WritePicture(const PictureSpec& spec, cairo_surface_t* sheet, const std::string& folder,
                  std::string* error);

// Writes a surface as a baseline JPEG at a fixed quality; fully deterministic.
bool WriteJpeg(cairo_surface_t* surface, const std::string& path);
bool WritePng(cairo_surface_t* surface, const std::string& path);

}  // namespace art
