# Runs `fishing-sheets refill fish --csv` on a copy of the data folder in WORK: a page without a
# column fails and leaves the asset byte for byte as it was; a good page rewrites it.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
file(SHA256 ${WORK}/fish.json original)

file(WRITE ${WORK}/no-rare.csv "id,name,price_per_kilo,weight_min,weight_max\nfish_1,Sprat,2,1,2\n")
execute_process(COMMAND ${TOOL} refill fish --csv ${WORK}/no-rare.csv --data-dir ${WORK}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
file(SHA256 ${WORK}/fish.json after)
if(status EQUAL 0 OR NOT after STREQUAL original OR NOT errors MATCHES "Not have cell with key: 'rare'")
    message(FATAL_ERROR "a page without a column: status ${status}, asset changed: ${after}\n${errors}")
endif()

file(WRITE ${WORK}/fish.csv "id,name,price_per_kilo,weight_min,weight_max,rare\nfish_1,Sprat,2,1,2,common\n")
execute_process(COMMAND ${TOOL} refill fish --csv ${WORK}/fish.csv --data-dir ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
file(READ ${WORK}/fish.json asset)
string(JSON rows LENGTH "${asset}" _fishDatas)
if(NOT status EQUAL 0 OR NOT rows EQUAL 1 OR NOT report MATCHES "rows -> 1 rows")
    message(FATAL_ERROR "a good page: status ${status}, ${rows} rows\n${report}${errors}")
endif()
file(REMOVE_RECURSE ${WORK})
