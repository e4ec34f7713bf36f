#include <functional>
#include <vector>

#include "pack/jobs.h"
#include "pack/pack.h"
#include "pack/palette.h"
#include "pack/scene_pictures.h"

namespace pack {

// Each group is a job of its own (pack/jobs.h), the longest first.
void make_scene_art(Pack& p) {
  using namespace scene;
  std::vector<std::function<void()>> jobs;
  for (auto group : {story_pictures, title_pictures, game_screens})
    jobs.push_back([&p, group] {
      for (const Picture& pic : group()) p.write_picture(pic.name, reduce_to_master(pic.canvas));
    });
  jobs.push_back([&p] {
    for (const Bitmap& bmp : title_bitmaps()) p.write_bitmap(bmp.name, reduce_to_master(bmp.canvas), reduce_to_master(bmp.palette));
  });
  run_jobs(jobs);
}

}  // namespace pack
