# The icon fonts: Material Icons in its styles and the iOS-style icon font, installed from the node
# packages "material-icons" and "framework7-icons" by scripts/setup.sh (npm ci). The toolkit compiles
# the fonts in, and the client's icon name tables are generated from them by tools/icon_fonts.py.
set(KIVO_NODE_MODULES_DIR ${PROJECT_SOURCE_DIR}/node_modules
    CACHE PATH "The node_modules folder that holds the material-icons and framework7-icons packages")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(KIVO_ICON_FONTS_TOOL ${PROJECT_SOURCE_DIR}/tools/icon_fonts.py)
set(kivo_material_dir ${KIVO_NODE_MODULES_DIR}/material-icons/iconfont)
# In the order plain, outlined, rounded, sharp; then the two-tone style the toolkit also offers.
set(KIVO_MATERIAL_ICON_FONTS
    ${kivo_material_dir}/material-icons.woff
    ${kivo_material_dir}/material-icons-outlined.woff
    ${kivo_material_dir}/material-icons-round.woff
    ${kivo_material_dir}/material-icons-sharp.woff)
set(KIVO_MATERIAL_TWO_TONE_ICON_FONT ${kivo_material_dir}/material-icons-two-tone.woff)
set(KIVO_CUPERTINO_ICON_FONT ${KIVO_NODE_MODULES_DIR}/framework7-icons/fonts/Framework7Icons-Regular.ttf)

foreach(kivo_font IN LISTS KIVO_MATERIAL_ICON_FONTS KIVO_MATERIAL_TWO_TONE_ICON_FONT KIVO_CUPERTINO_ICON_FONT)
  if(NOT EXISTS ${kivo_font})
    message(FATAL_ERROR
      "The icon font ${kivo_font} is missing. Run scripts/setup.sh, which installs the node packages "
      "material-icons and framework7-icons into node_modules (npm ci), or set KIVO_NODE_MODULES_DIR "
      "to a node_modules folder that holds them.")
  endif()
endforeach()
