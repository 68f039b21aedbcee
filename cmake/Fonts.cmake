# Puts the system's fonts where the game looks for content, with a table of the icon font's names.
set(fonts ${PROJECT_BINARY_DIR}/fonts)

foreach(name Roboto-Regular Roboto-Medium Roboto-Bold Roboto-Black Roboto-BlackItalic MaterialIcons-Regular)
    find_file(${name}_FILE ${name}.ttf PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES roboto/unhinted/RobotoTTF material-design-icons-iconfont REQUIRED)
    configure_file(${${name}_FILE} ${fonts}/${name}.ttf COPYONLY)
endforeach()

find_file(IconNames_FILE _variables.scss PATHS /usr/share/fonts-material-design-icons-iconfont/scss REQUIRED)
file(STRINGS ${IconNames_FILE} icons REGEX "^\t\"[a-z0-9_]+\": [0-9a-f]+")
list(TRANSFORM icons REPLACE "^\t\"(.+)\": ([0-9a-f]+).*" "\\1 \\2")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${fonts}/Icons.icons CONTENT "MaterialIcons-Regular\n${icons}\n")
