# Writes the list of checksums LIST: for each of FILES, a name on the disk in DISK_DIR, its SHA-256 checksum
# and name as sha256sum writes them, and last the checksum of the lines before with the list's own name.

set(lines "")
foreach(name IN LISTS FILES)
    file(SHA256 ${DISK_DIR}/${name} checksum)
    string(APPEND lines "${checksum}  ${name}\n")
endforeach()
string(SHA256 own ${lines})
cmake_path(GET LIST FILENAME list_name)
file(WRITE ${LIST} "${lines}${own}  ${list_name}\n")
