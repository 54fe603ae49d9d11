/*
 * Declares a photo row and its lookup by id.
 */
#pragma once
// Photo poses.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Photo {
    int id = 0;
    int chr = 0;
    // Text, unlike the integer columns around it, so it cannot be passed to GetPhotoById.
    std::string poseid;
    int num = 0;
    int islover = 0;
    int lovevalue = 0;
};
using PhotoTable = TableOf<Photo>;
NORVANE_DECLARE_TABLE(Photo);

class PhotoModel : public TableModel<PhotoModel, Photo> {
public:
    const Photo* GetPhotoById(int id) const { return FindById(id); }
};

}  // namespace Norvane
