// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// stb_image and stb_image_write, declarations only (StbImage.cpp holds the code).
#if __has_include(<stb/stb_image.h>)
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#else
#include <stb_image.h>
#include <stb_image_write.h>
#endif
