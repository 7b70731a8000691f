/*
 * Shows an image as a graphical object whose size comes from the image itself. Two formulas ask
 * the object's surface for the image's size, and one painter serves both the draw and the mask
 * method. The prototype built at the end ties formulas, methods and default slots together.
 */
#include "graphics/Ov_Bitmap.h"

#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Shape_Drawing_internal.h"
#include "graphics/Ov_Shape_Surface.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Style.h"

namespace {

// The image's width and height on the bitmap's surface; 0, 0 without an image.
void Image_Size(Ov_Object& self, int& width, int& height)
{
    // Zeroed first because the callers pass uninitialized variables, and nothing else writes them
    // when the image is invalid or the object has no surface.
    width = height = 0;
    Ov_Image_Array image = self.Get(Ov_IMAGE);
    Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object(self);
    if (image.Is_Valid() && surface)
        surface->Get_Image_Size(image, width, height);
}

// Width and height are separate slots with a formula each, so each measures the image and drops
// the other number.
int compute_bitmap_width(Ov_Object& self)
{
    int width, height;
    Image_Size(self, width, height);
    return width;
}

int compute_bitmap_height(Ov_Object& self)
{
    int width, height;
    Image_Size(self, width, height);
    return height;
}

void Paint_Bitmap(const Ov_Object& bitmap, Ov_Drawonable* surface, int x_offset, int y_offset, int mode)
{
    Ov_Image_Array image = Ov_Handle_In<Ov_Image_Array>(bitmap.Get(Ov_IMAGE));
    // Without a valid image the painter stops before it reads the position or the styles.
    if (!image.Is_Valid())
        return;
    surface->Draw_Image(Ov_Coordinate_Sum(Ov_Quiet_Int(bitmap, Ov_LEFT), x_offset),
                        Ov_Coordinate_Sum(Ov_Quiet_Int(bitmap, Ov_TOP), y_offset), -1, -1,
                        image, 0, 0, Ov_Style_Slot(bitmap, Ov_LINE_STYLE), Ov_Style_Slot(bitmap, Ov_FILL_STYLE),
                        Ov_Lenient_Bool(bitmap, Ov_DRAW_MONOCHROME), mode);
}

Ov_Draw_Method::Wrapper bitmap_draw_wrapper(Ov_Paint_Drawn<Paint_Bitmap>, "bitmap_draw");
Ov_Draw_Method::Wrapper bitmap_mask_wrapper(Ov_Paint_Mask<Paint_Bitmap>, "bitmap_mask");

}  // namespace

const Ov_Draw_Method bitmap_draw_method(&bitmap_draw_wrapper, Ov_Paint_Drawn<Paint_Bitmap>);
const Ov_Draw_Method bitmap_mask_method(&bitmap_mask_wrapper, Ov_Paint_Mask<Paint_Bitmap>);
Ov_Formula compute_bitmap_width_formula(compute_bitmap_width, "compute_bitmap_width");
Ov_Formula compute_bitmap_height_formula(compute_bitmap_height, "compute_bitmap_height");

// Builds the object in a local and fills the global only at the end, so the global never holds a
// prototype with slots still to be added.
void Ov_Make_Bitmap_Prototype()
{
    Ov_Object proto = Ov_Graphical_Object.Create("Ov_Bitmap");
    proto.Add(Ov_LINE_STYLE, Ov_Black.To_Wrapper()).Set_Demon_Bits(Ov_LINE_STYLE, Ov_DEMON_BITS_5);
    proto.Add(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper()).Set_Demon_Bits(Ov_FILL_STYLE, Ov_DEMON_BITS_5);
    proto.Add(Ov_DRAW_MONOCHROME, false).Set_Demon_Bits(Ov_DRAW_MONOCHROME, Ov_DEMON_BITS_5);
    // The default is an image array that holds no image, so the size formulas give 0 by 0 until
    // one is set.
    proto.Add(Ov_IMAGE, Ov_Image_Array().To_Wrapper()).Set_Demon_Bits(Ov_IMAGE, Ov_DEMON_BITS_9);
    // Formulas rather than numbers, so the box comes from the image and need not be kept in step
    // by hand.
    proto.Set(Ov_WIDTH, compute_bitmap_width_formula);
    proto.Set(Ov_HEIGHT, compute_bitmap_height_formula);
    proto.Set(Ov_DRAW_METHOD, bitmap_draw_method);
    proto.Set(Ov_MASK_METHOD, bitmap_mask_method);
    proto.Set_Type_Check(Ov_LINE_STYLE, Ov_STYLE_TYPE_CHECK).Set_Type_Check(Ov_FILL_STYLE, Ov_STYLE_TYPE_CHECK);
    proto.Set_Type_Check(Ov_IMAGE, Ov_IMAGE_TYPE_CHECK);
    Ov_Bitmap = proto;
}
