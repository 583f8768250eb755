# The built game reads its assets from ${CMAKE_BINARY_DIR}/assets: links to every file of the source assets/
# tree, plus the two fonts the language sheet names, taken from the Debian font packages instead of being
# committed. The Noto CJK collection covers Latin, Hangul and kana; its first face (Japanese), which the font
# cache opens, serves both names.
set(MQ_BUILT_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(MQ_CJK_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH
    "Font collection staged as the game's fonts (fonts-noto-cjk)")
if(NOT EXISTS ${MQ_CJK_FONT})
  message(WARNING "${MQ_CJK_FONT} is missing (scripts/install-deps installs fonts-noto-cjk); "
                  "labels fall back to the system fonts")
endif()

file(GLOB_RECURSE mq_asset_files RELATIVE ${PROJECT_SOURCE_DIR}/assets CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/assets/*)
set(mq_staged)
foreach(asset IN LISTS mq_asset_files)
  list(APPEND mq_staged ${asset})
  get_filename_component(dir ${MQ_BUILT_ASSETS}/${asset} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${asset} ${MQ_BUILT_ASSETS}/${asset} SYMBOLIC COPY_ON_ERROR)
endforeach()
file(MAKE_DIRECTORY ${MQ_BUILT_ASSETS}/fonts)
foreach(font GodoB.ttf NotoSansCJKjp-Bold.otf)
  list(APPEND mq_staged fonts/${font})
  if(EXISTS ${MQ_CJK_FONT})
    file(CREATE_LINK ${MQ_CJK_FONT} ${MQ_BUILT_ASSETS}/fonts/${font} SYMBOLIC COPY_ON_ERROR)
  endif()
endforeach()

# Links left behind by assets that were removed or renamed.
file(GLOB_RECURSE mq_built_files RELATIVE ${MQ_BUILT_ASSETS} LIST_DIRECTORIES false ${MQ_BUILT_ASSETS}/*)
foreach(asset IN LISTS mq_built_files)
  if(NOT asset IN_LIST mq_staged)
    file(REMOVE ${MQ_BUILT_ASSETS}/${asset})
  endif()
endforeach()

if(TARGET foundation_tests)
  target_compile_definitions(foundation_tests PRIVATE MQ_BUILT_ASSETS="${MQ_BUILT_ASSETS}")
endif()
