// picture_maker OUTPUT_DIR [SERIF_REGULAR_TTF]
// Draws the question pictures from the picture data in its sources and writes them as 24-bit BMP files.

#include "pictures.h"

#include <exception>
#include <iostream>
#include <string>

// The text pictures are drawn first and then the graph pictures. Each is written to OUTPUT_DIR,
// and the program stops at the first write that fails.
int main(int argc, char **argv)
{
    // A wrong argument count exits with 2, while drawing and writing failures exit with 1.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: picture_maker OUTPUT_DIR [SERIF_REGULAR_TTF]\n";
        return 2;
    }
    const std::string outputDir = argv[1];
    picture_maker::Fonts fonts;
    // When no font path is given, a fixed system path to Liberation Serif is used.
    fonts.serifRegular = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";

    try {
        std::vector<picture_maker::PictureJob> jobs = picture_maker::textPictures();
        for (picture_maker::PictureJob &job : picture_maker::graphPictures())
            jobs.push_back(std::move(job));
        for (const picture_maker::PictureJob &job : jobs) {
            const std::string path = outputDir + "/" + job.fileName;
            const picture_maker::Canvas canvas = job.draw(fonts);
            if (!picture_maker::writeBmp24(canvas, path)) {
                std::cerr << "picture_maker: cannot write " << path << "\n";
                return 1;
            }
            // On success, each picture's path and size are printed to standard output.
            std::cout << path << ": " << canvas.width() << " x " << canvas.height() << "\n";
        }
    } catch (const std::exception &error) {
        std::cerr << "picture_maker: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
