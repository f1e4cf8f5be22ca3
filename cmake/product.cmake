# The product's Bulgarian names, written here once. The window's title bar, the program file's
# version record, the Windows package and the web edition's page and manifest all take them from
# here.
#   KARTINI_PRODUCT_NAME   the product: the Start menu shortcut, Programs and Features
#   KARTINI_COMPANY_NAME   its publisher
#   KARTINI_PRODUCT_TITLE  what it is: the window's title after the site address, the program
#                          file's description and the shortcut's
set(KARTINI_PRODUCT_NAME "Картини")
set(KARTINI_COMPANY_NAME "Разработчиците на kartini")
set(KARTINI_PRODUCT_TITLE "Изобразително изкуство - картини")
